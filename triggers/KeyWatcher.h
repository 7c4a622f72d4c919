#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "DoubleTapDetector.h"

namespace kelvo {

class InputEvents;

/// Watches system-wide modifier changes, key presses and mouse presses without consuming any,
/// feeds them to its detectors and calls back on a double tap. Everything runs on the main thread.
class KeyWatcher : public QObject {
    Q_OBJECT
  public:
    /// Watches the shared X input watcher.
    KeyWatcher();
    /// Watches `events` (tests pass their own source); it must outlive the watcher.
    explicit KeyWatcher(InputEvents& events);

    /// Points the primary detector at `key` and makes sure events are watched. False when the
    /// session offers no system-wide input (no X display or no XInput 2).
    bool start(LookKey key);
    /// Stops watching; the detectors keep their state. Idempotent.
    void stop();
    /// True while events are watched.
    bool watching() const { return watching_; }

    DoubleTapDetector detector{LookKey::rightCommand};
    std::function<void()> onTrigger;
    std::optional<DoubleTapDetector> secondDetector;
    std::function<void()> onSecond;
    bool firstEnabled = true;

    /// Where the time of handling comes from; tests set their own.
    std::function<TapClock::time_point()> clock = [] { return TapClock::now(); };

    /// A modifier changed (the key's virtual code and the device flags after the change).
    void handleModifierChange(std::int64_t keyCode, std::uint64_t flagsRaw);
    /// Any key or the left or right mouse button went down.
    void handleOtherPress();

  private:
    InputEvents& events_;
    bool watching_ = false;
    QMetaObject::Connection modifierLink_;
    QMetaObject::Connection keyLink_;
    QMetaObject::Connection buttonLink_;
};

}  // namespace kelvo
