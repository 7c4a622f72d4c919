#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ToastPlacement.h"
#include "ToastWindow.h"

namespace kelvo {

/// Shows one toast at a time next to the pointer; a new message replaces the current toast
/// at once. Every message gets a new window.
class Toaster : public QObject {
    Q_OBJECT
  public:
    Toaster();

    /// Shows `message` for 2.6 seconds above the pointer, then fades it out.
    void say(const QString& message);

    /// The toast on screen now, or none.
    const ToastWindow* current() const { return current_.get(); }

    /// Where the pointer is; tests set their own.
    std::function<QPoint()> pointer;

  private:
    struct DeleteLater {
        void operator()(ToastWindow* window) const { window->deleteLater(); }
    };
    std::unique_ptr<ToastWindow, DeleteLater> current_;
};

/// The screens Qt knows, as placement sees them, and the primary one.
std::vector<ScreenArea> screenAreas();
std::optional<ScreenArea> primaryScreenArea();

}  // namespace kelvo
