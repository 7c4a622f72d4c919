#include "KeyWatcher.h"

#include "platform/input/InputEvents.h"

namespace kelvo {

namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 3;

}  // namespace

KeyWatcher::KeyWatcher() : KeyWatcher(InputEvents::shared()) {}

KeyWatcher::KeyWatcher(InputEvents& events) : events_(events) {}

bool KeyWatcher::start(LookKey key) {
    detector.key = key;
    if (watching_) {
        return true;
    }
    if (!events_.listen()) {
        return false;
    }
    modifierLink_ =
        connect(&events_, &InputEvents::modifierChanged, this, &KeyWatcher::handleModifierChange);
    keyLink_ = connect(&events_, &InputEvents::keyPressed, this, [this] { handleOtherPress(); });
    buttonLink_ = connect(&events_, &InputEvents::mouseButtonPressed, this, [this](int button) {
        if (button == leftButton || button == rightButton) {
            handleOtherPress();
        }
    });
    watching_ = true;
    return true;
}

void KeyWatcher::stop() {
    disconnect(modifierLink_);
    disconnect(keyLink_);
    disconnect(buttonLink_);
    watching_ = false;
}

void KeyWatcher::handleModifierChange(std::int64_t keyCode, std::uint64_t flagsRaw) {
    const auto now = clock();
    // Both detectors always see the same events, so each stays consistent while its callback
    // is switched off.
    if (detector.flagsChanged(keyCode, flagsRaw, now) && firstEnabled && onTrigger) {
        onTrigger();
    }
    if (secondDetector && secondDetector->flagsChanged(keyCode, flagsRaw, now) && onSecond) {
        onSecond();
    }
}

void KeyWatcher::handleOtherPress() {
    detector.spoil();
    if (secondDetector) {
        secondDetector->spoil();
    }
}

}  // namespace kelvo
