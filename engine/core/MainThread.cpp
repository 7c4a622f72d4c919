/*
 * Queues a callable on the Qt main thread and blocks until it has run, which keeps the locals
 * captured by reference alive. The application's event loop must be running, or the wait does not
 * end.
 */
#include "MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <exception>

namespace kelvo {

void onMainThread(const std::function<void()>& work) {
    QCoreApplication* application = QCoreApplication::instance();
    // A blocking queued call to one's own thread would deadlock.
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        work();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        application,
        [&] {
            try {
                work();
            } catch (...) {
                // Exceptions must not pass through Qt's event loop, so this one is carried over
                // and rethrown in the waiting thread.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace kelvo
