#include "RunControl.h"

#include <sched.h>

#include <QCoreApplication>
#include <QThread>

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

void RunControl::takeTurnIn(std::shared_ptr<PublishOrder> order, std::size_t index) {
    order_ = std::move(order);
    turn_ = index;
}

unsigned usableCores() {
    // The cores this process may run on (taskset, a container's CPU set), not all the
    // machine has: libraries that start a thread a core would crowd the allowed ones.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned RunControl::threadsAllowed() const {
    const unsigned budget = threadBudget_;
    return budget != 0 ? budget : usableCores();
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
    // The main thread only draws and decides, and must stay free to.
    const QCoreApplication* application = QCoreApplication::instance();
    if (!order_ || (application && QThread::currentThread() == application->thread())) {
        return;
    }
    order_->awaitTurn(turn_);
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
