#include "WelcomeAlert.h"

#include "platform/PlatformWords.h"

namespace kelvo {

namespace {

constexpr const char* gotIt = "Got it";
constexpr const char* later = "Later";
constexpr const char* pickStep = "3. Pick a format or an action in the wheel around your cursor.";

}  // namespace

AlertContent welcomeContent(std::optional<TapKey> key, bool doubleTapGranted) {
    const QString keyStep = key ? PlatformWords::welcomeDoubleTapStepStart +
                                      QString(labelOf(*key)) +
                                      PlatformWords::welcomeDoubleTapStepEnd
                                : QString(PlatformWords::welcomeHotKeyStep);
    const QStringList lines = {PlatformWords::welcomeSelectStep,
                               keyStep,
                               pickStep,
                               QString(),
                               PlatformWords::convertedHere,
                               QString(),
                               PlatformWords::howSelectionIsRead};
    AlertContent content{PlatformWords::inTheTray, lines.join('\n'), {}};
    if (!key || doubleTapGranted) {
        content.buttons = {gotIt};
    } else {
        content.buttons = {PlatformWords::setUpDoubleTapButton, later};
    }
    return content;
}

}  // namespace kelvo
