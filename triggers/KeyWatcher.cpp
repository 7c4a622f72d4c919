/*
 * Connects three input signals to the detector of the chosen key: a modifier change may complete a
 * double tap, while another key press or a left or right click spoils the taps so far.
 */
#include "KeyWatcher.h"

#include "platform/input/InputEvents.h"

namespace kelvo {

namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 3;

}  // namespace

KeyWatcher::KeyWatcher() : KeyWatcher(InputEvents::shared()) {}

KeyWatcher::KeyWatcher(InputEvents& events) : events_(events) {}

bool KeyWatcher::start() {
    // A second set of connections would feed the detector each event twice.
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

void KeyWatcher::handleModifierChange(unsigned long keysym, bool held) {
    // The detector is asked before `onDoubleTap` is tested, so its state moves on even with no
    // callback set.
    if (detector && detector->modifierChanged(keysym, held, clock()) && onDoubleTap) {
        onDoubleTap();
    }
}

void KeyWatcher::handleOtherPress() {
    if (detector) {
        detector->spoil();
    }
}

}  // namespace kelvo
