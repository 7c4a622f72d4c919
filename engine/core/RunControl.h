#pragma once

// How a caller follows one conversion and stops it, shared by the caller's thread and the
// threads that do the work. A conversion finds its control through RunControl::current().

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "PublishOrder.h"

namespace kelvo {

/// The cores this process may run on, at least 1.
unsigned usableCores();

/// The part of a conversion's progress that one of its steps covers.
struct ProgressSpan {
    double from = 0;
    double to = 1;
    /// The fraction of the whole when `share` (0..1) of this step is done.
    double at(double share) const { return from + (to - from) * share; }
};

class RunControl {
  public:
    using ProgressListener = std::function<void(double fraction)>;

    /// Told every rise of the fraction done, on whichever thread reported it, one call at a
    /// time (the listener must not report itself). Set before run.
    void onProgress(ProgressListener listener);
    /// Makes this conversion file `index` of `order`: each output waits just before it takes
    /// its final name until the files before it are settled, so that a batch names its outputs
    /// in the order of its files. A cancelled batch releases its order, and the output then
    /// gives its name up. Set before run.
    void takeTurnIn(std::shared_ptr<PublishOrder> order, std::size_t index);
    /// At most this many threads for the libraries that thread internally; 0 for all cores.
    void setThreadBudget(unsigned threads) { threadBudget_ = threads; }
    unsigned threadBudget() const { return threadBudget_; }
    /// The budget, or without one the cores this process may run on: at least 1.
    unsigned threadsAllowed() const;

    /// Asks the conversion to stop at its next frame, page or chunk. Any thread.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    /// Throws ConvertError::cancellation() once cancel() was called.
    void throwIfCancelled() const;

    /// The fraction done, clamped to 0..1; a fraction below one told before is ignored.
    void report(double fraction);
    double progress() const { return progress_; }

    /// Waits for this output's turn to be named (see takeTurnIn); returns at once without an
    /// order, and on the application's main thread, which never waits.
    void awaitPublishTurn() const;

    /// The control of the conversion on this thread: the one a Scope set, else an inert
    /// control that is never cancelled and tells no one.
    static RunControl& current();

    /// Makes `control` this thread's current control for the scope's lifetime. Worker
    /// threads a conversion starts open a Scope with the control they were given.
    class Scope {
      public:
        explicit Scope(RunControl& control);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

      private:
        RunControl* previous_;
    };

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<double> progress_{0};
    std::atomic<unsigned> threadBudget_{0};
    std::mutex listenerMutex_;
    ProgressListener listener_;
    std::shared_ptr<PublishOrder> order_;
    std::size_t turn_ = 0;
};

}  // namespace kelvo
