/*
 * Counts running conversions and calls the release function on a watcher thread after a quiet
 * spell. Running objects change the count, the due flag and the last end under one mutex, and wake
 * the watcher, which sleeps on the same state.
 */
#include "IdleRelease.h"

#include <utility>

namespace kelvo {

IdleRelease::IdleRelease(std::chrono::milliseconds quiet, std::function<void()> release)
    : quiet_(quiet), release_(std::move(release)) {}

IdleRelease::~IdleRelease() {
    // The watcher wakes from its wait for the stop and ends before the members go.
    watcher_ = {};
}

IdleRelease::Running::Running(IdleRelease& idle) : idle_(idle) {
    const std::scoped_lock lock(idle_.mutex_);
    ++idle_.running_;
}

IdleRelease::Running::~Running() {
    {
        const std::scoped_lock lock(idle_.mutex_);
        --idle_.running_;
        idle_.due_ = true;
        idle_.lastEnd_ = std::chrono::steady_clock::now();
        if (!idle_.watcher_.joinable()) {
            idle_.watcher_ =
                std::jthread([&idle = idle_](const std::stop_token& stop) { idle.watch(stop); });
        }
    }
    idle_.changed_.notify_all();
}

void IdleRelease::watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!due_ || running_ > 0) {
            changed_.wait(lock, stop, [&] { return due_ && running_ == 0; });
            continue;
        }
        const auto at = lastEnd_ + quiet_;
        if (std::chrono::steady_clock::now() < at) {
            // The predicate is always false, so only the deadline or a stop ends this wait. The
            // loop then looks again: with 5 s of quiet and ends at 0 s and 3 s, it wakes at 5 s
            // and waits on until 8 s.
            changed_.wait_until(lock, stop, at, [] { return false; });
            continue;
        }
        // Cleared before unlocking, so that a conversion ending during the release makes another
        // one due.
        due_ = false;
        lock.unlock();
        release_();
        lock.lock();
    }
}

}  // namespace kelvo
