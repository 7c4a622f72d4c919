#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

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

    /// Starts listening when it does not yet; returns `granted()`. Cheap to call again.
    virtual bool listen();

    ~InputEvents() override;

  signals:
    /// A mouse button (left, middle or right) went down anywhere on the screen, at this global
    /// position.
    void buttonPressed(QPoint globalPosition);

    /// The left (1) or right (3) mouse button, or any other button but the scroll wheel, went down.
    void mouseButtonPressed(int button);

    /// A key that is no modifier went down (auto-repeat included).
    void keyPressed(int xKeycode);

    /// A modifier key went down or up: its keysym (as `modifierKeysymOf` names it, so AltGr is
    /// XK_Alt_R) and whether a key of that keysym is held after the change.
    void modifierChanged(unsigned long keysym, bool held);

  protected:
    /// Connects to the display at once.
    InputEvents();
    /// Makes no connection; for sources that deliver events of their own (test fakes).
    struct WithoutConnection {};
    explicit InputEvents(WithoutConnection);
    bool granted_ = false;

  private:
    struct Connection;
    void readEvents();
    void handleKey(int xKeycode, bool pressed);
    void handleButton(int button);

    std::unique_ptr<Connection> connection_;
};

}  // namespace kelvo
