#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "DoubleTapDetector.h"

namespace kelvo {

class InputEvents;

/// Watches system-wide modifier changes, key presses and mouse presses without consuming any,
/// feeds them to the detector of the chosen key and calls back on a double tap. Everything runs
/// on the main thread.
class KeyWatcher : public QObject {
    Q_OBJECT
  public:
    /// Watches the shared X input watcher.
    KeyWatcher();
    /// Watches `events` (tests pass their own source); it must outlive the watcher.
    explicit KeyWatcher(InputEvents& events);

    /// Makes sure events are watched. False when the session offers no system-wide input (no X
    /// display or no XInput 2).
    bool start();
    /// Stops watching; the detector keeps its state. Idempotent.
    void stop();
    /// True while events are watched.
    bool watching() const { return watching_; }

    /// The detector of the chosen key, none while no key is chosen; the owner sets and replaces
    /// it. It keeps its state across `stop` and `start`.
    std::optional<DoubleTapDetector> detector;
    /// Called when the detector completes a double tap.
    std::function<void()> onDoubleTap;

    /// Where the time of handling comes from; tests set their own.
    std::function<TapClock::time_point()> clock = [] { return TapClock::now(); };

  private:
    /// A modifier key went down or up (its keysym, and whether it is held after the change).
    void handleModifierChange(unsigned long keysym, bool held);
    /// Any key or the left or right mouse button went down.
    void handleOtherPress();

    InputEvents& events_;
    bool watching_ = false;
    QMetaObject::Connection modifierLink_;
    QMetaObject::Connection keyLink_;
    QMetaObject::Connection buttonLink_;
};

}  // namespace kelvo
