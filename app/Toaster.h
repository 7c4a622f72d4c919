#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ToastPlacement.h"
#include "ToastWindow.h"
#include "engine/core/FreeWith.h"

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
    // A toast may still be inside its own fade's signal when it goes: Qt deletes it later.
    static void releaseLater(ToastWindow* window) { window->deleteLater(); }
    using ToastOwner = Owned<ToastWindow, releaseLater>;
    ToastOwner current_;
};

/// The screens Qt knows, as placement sees them, and the primary one.
std::vector<ScreenArea> screenAreas();
std::optional<ScreenArea> primaryScreenArea();

}  // namespace kelvo
