#pragma once

namespace kelvo::ConvertEngine {

/// Starts libvips once per process (idempotent, thread-safe). The operation cache is turned
/// off: a long-running process must see a file anew when it changes under the same name.
/// Its warnings about damaged files are dropped; failures reach the user as sentences.
void startVips();

/// Call first thing in main, while the process has only its one thread. libvips sets
/// VIPSHOME in the environment when it first starts, from whichever thread starts it, while
/// other threads may be reading the environment (fontconfig does, for the first text drawn):
/// setting it here, alone, leaves libvips nothing to write later.
void settleVipsEnvironment();

}  // namespace kelvo::ConvertEngine
