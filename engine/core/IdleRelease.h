#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kelvo {

/// Runs `release` on a thread of its own once no conversion has run for `quiet`, once for
/// each time the conversions stop: a tray that has finished a batch gives back the memory the
/// batch left free. Each conversion holds a Running for its length. The thread starts when the
/// first conversion ends.
class IdleRelease {
  public:
    IdleRelease(std::chrono::milliseconds quiet, std::function<void()> release);
    IdleRelease(const IdleRelease&) = delete;
    IdleRelease& operator=(const IdleRelease&) = delete;
    ~IdleRelease();

    class Running {
      public:
        explicit Running(IdleRelease& idle);
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

      private:
        IdleRelease& idle_;
    };

  private:
    void watch(const std::stop_token& stop);

    const std::chrono::milliseconds quiet_;
    const std::function<void()> release_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    int running_ = 0;
    bool due_ = false;  // conversions ran since the last release
    std::chrono::steady_clock::time_point lastEnd_;
    std::jthread watcher_;
};

}  // namespace kelvo
