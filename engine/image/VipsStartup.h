#pragma once

namespace kelvo::ConvertEngine {

/// Starts libvips once per process (idempotent, thread-safe). The operation cache is turned
/// off: a long-running process must see a file anew when it changes under the same name.
/// Its warnings about damaged files are dropped; failures reach the user as sentences.
void startVips();

}  // namespace kelvo::ConvertEngine
