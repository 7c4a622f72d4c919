#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <vector>

struct _XDisplay;
struct xcb_connection_t;

namespace kelvo {

/// System-wide key combinations reserved with XGrabKey on the root window. The presses reach
/// the application through the native event filter of its X connection, on the main thread.
class HotKeyGrabber : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    /// The grabber on the application's own X connection; it is installed as a native event
    /// filter. Without an X display it grabs nothing.
    static HotKeyGrabber& shared();

    /// A grabber on `display`, whose event queue XCB owns; tests feed it events themselves.
    explicit HotKeyGrabber(_XDisplay* display);

    /// Reserves `keysym` with exactly the X modifier mask `modifiers` (Caps Lock and Num Lock
    /// on or off alike) under the number `id`. False when there is no display or the
    /// combination is taken by another program.
    bool grab(std::uint32_t id, unsigned long keysym, unsigned int modifiers);

    /// Gives back every combination reserved under `id`.
    void ungrab(std::uint32_t id);

    /// True when this grabber has an X display to grab on.
    bool available() const { return display_ != nullptr; }

    /// Reports a press of a grabbed combination through `pressed` and consumes it.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  signals:
    /// A grabbed combination went down.
    void pressed(std::uint32_t id);

  private:
    struct Grab {
        std::uint32_t id;
        std::uint8_t keycode;
        unsigned int modifiers;
    };

    _XDisplay* display_ = nullptr;
    xcb_connection_t* connection_ = nullptr;
    std::vector<Grab> grabs_;
};

}  // namespace kelvo
