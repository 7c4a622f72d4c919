#pragma once

#include <QObject>
#include <QPoint>

namespace kelvo {

/// System-wide input as the X input watcher sees it (XInput 2 raw events on the root window,
/// listen-only), delivered on the main thread in arrival order.
class InputEvents : public QObject {
    Q_OBJECT
public:
    /// The one watcher of the process, created on first use on the main thread.
    static InputEvents& shared();

    /// True when the session offers XInput 2 on an X display and the watcher is listening.
    bool granted() const { return granted_; }

signals:
    /// A mouse button went down anywhere on the screen, at this global position.
    void buttonPressed(QPoint globalPosition);

protected:
    InputEvents() = default;
    bool granted_ = false;
};

}  // namespace kelvo
