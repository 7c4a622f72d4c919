/*
 * Polls a condition, or just lets time pass, while Qt events are served on the calling thread.
 */
#include "Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "TimeScale.h"

namespace kelvo::test {

bool waitUntil(const std::function<bool()>& done, double seconds) {
    const double limit = scaledSeconds(seconds) * 1000;
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (static_cast<double>(timer.elapsed()) > limit) {
            // Asked once more, since the condition may have come true after the last check.
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(10);
    }
    return true;
}

void serveEvents(int milliseconds) {
    const int limit = scaledMilliseconds(milliseconds);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

}  // namespace kelvo::test
