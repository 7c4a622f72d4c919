#include "RunControl.h"

#include <algorithm>
#include <thread>

#include "ConvertError.h"

namespace kelvo {

namespace {

thread_local RunControl* currentControl = nullptr;

}  // namespace

void RunControl::onProgress(ProgressListener listener) {
    const std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

void RunControl::onPublishTurn(PublishTurn wait) {
    publishTurn_ = std::move(wait);
}

unsigned RunControl::threadsAllowed() const {
    const unsigned budget = threadBudget_;
    return std::max(1u, budget != 0 ? budget : std::thread::hardware_concurrency());
}

void RunControl::throwIfCancelled() const {
    if (cancelled_) {
        throw ConvertError::cancellation();
    }
}

void RunControl::report(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    double known = progress_.load();
    while (fraction > known) {
        if (progress_.compare_exchange_weak(known, fraction)) {
            // Under the lock, so that two threads' rises reach the listener in order.
            const std::lock_guard lock(listenerMutex_);
            if (listener_ && fraction >= progress_.load()) {
                listener_(fraction);
            }
            return;
        }
    }
}

void RunControl::awaitPublishTurn() const {
    if (publishTurn_) {
        publishTurn_();
    }
}

RunControl& RunControl::current() {
    if (currentControl) {
        return *currentControl;
    }
    // Each thread gets its own inert control, so that nothing can cancel or hear it.
    thread_local RunControl inert;
    return inert;
}

RunControl::Scope::Scope(RunControl& control) : previous_(currentControl) {
    currentControl = &control;
}

RunControl::Scope::~Scope() {
    currentControl = previous_;
}

}  // namespace kelvo
