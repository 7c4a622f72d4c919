#include "WelcomeAlert.h"

#include "platform/DesktopWords.h"

namespace kelvo {

namespace {

constexpr const char* gotIt = "Got it";
constexpr const char* later = "Later";
constexpr const char* pickStep = "3. Pick a format or an action in the wheel around your cursor.";

}  // namespace

AlertContent welcomeContent(std::optional<TapKey> key, bool doubleTapGranted, bool trayShown) {
    const QString keyStep = key ? DesktopWords::welcomeDoubleTapStepStart + QString(labelOf(*key)) +
                                      DesktopWords::welcomeDoubleTapStepEnd
                                : QString(DesktopWords::welcomeHotKeyStep);
    QStringList lines = {DesktopWords::welcomeSelectStep,
                         keyStep,
                         pickStep,
                         QString(),
                         DesktopWords::convertedHere,
                         QString(),
                         DesktopWords::howSelectionIsRead};
    if (!trayShown) {
        lines << QString() << DesktopWords::reachWithoutTray;
    }
    AlertContent content{trayShown ? DesktopWords::inTheTray : DesktopWords::runningWithoutTray,
                         lines.join('\n'),
                         {}};
    if (!key || doubleTapGranted) {
        content.buttons = {gotIt};
    } else {
        content.buttons = {DesktopWords::setUpDoubleTapButton, later};
    }
    return content;
}

}  // namespace kelvo
