#include "Toaster.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kelvo {

std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back({screen->geometry(), screen->availableGeometry()});
    }
    return areas;
}

std::optional<ScreenArea> primaryScreenArea() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        return ScreenArea{screen->geometry(), screen->availableGeometry()};
    }
    return std::nullopt;
}

Toaster::Toaster() : pointer([] { return QCursor::pos(); }) {}

void Toaster::say(const QString& message) {
    if (current_) {
        // Its wait and fade end with it, so a late fade cannot touch the new toast.
        current_->hide();
        current_.reset();
    }
    const QPoint at = pointer();
    const std::vector<ScreenArea> screens = screenAreas();
    const std::optional<ScreenArea> main = primaryScreenArea();
    // On a small screen (at 2x, 1280 x 800 is 640 points wide) a long sentence wraps to stay on it.
    ToastOwner toast(new ToastWindow(message, toastWidest(at, screens, main)));
    toast->move(toastOrigin(at, toast->size(), screens, main));
    const ToastWindow* shown = toast.get();
    connect(toast.get(), &ToastWindow::faded, this, [this, shown] {
        if (current_.get() == shown) {
            current_.reset();
        }
    });
    toast->show();
    toast->startTimer();
    current_ = std::move(toast);
}

}  // namespace kelvo
