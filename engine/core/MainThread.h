#pragma once

#include <functional>

namespace kelvo {

/// Runs `work` on the Qt main thread and waits for it; exceptions reach the caller.
/// Runs it right here when already on the main thread or when no Qt application exists.
void onMainThread(const std::function<void()>& work);

}  // namespace kelvo
