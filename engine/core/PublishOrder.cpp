/*
 * Tracks the unbroken run of settled files from the first: settle lengthens it, and awaitTurn
 * sleeps until it reaches its index or release ends the waiting.
 */
#include "PublishOrder.h"

namespace kelvo {

PublishOrder::PublishOrder(std::size_t count) : settled_(count, false) {}

void PublishOrder::awaitTurn(std::size_t index) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    moved_.wait(lock, [&] { return released_ || settledThrough_ >= index; });
    --waiting_;
}

void PublishOrder::settle(std::size_t index) {
    {
        const std::lock_guard lock(mutex_);
        if (index >= settled_.size()) {
            return;
        }
        settled_[index] = true;
        // Files may settle out of order: after 1 and 2 the count is still 0, and settling 0 then
        // carries it to 3.
        while (settledThrough_ < settled_.size() && settled_[settledThrough_]) {
            ++settledThrough_;
        }
    }
    moved_.notify_all();
}

void PublishOrder::release() {
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
    }
    moved_.notify_all();
}

std::size_t PublishOrder::waiting() {
    const std::lock_guard lock(mutex_);
    return waiting_;
}

}  // namespace kelvo
