/*
 * Puts together the welcome alert's text and buttons from the chosen key, the double-tap
 * permission and whether there is a tray. Each piece is translated here before it is joined, so
 * the result holds finished sentences.
 */
#include "WelcomeAlert.h"

#include "engine/ConvertEngine.h"
#include "platform/DesktopWords.h"

namespace kelvo {

namespace {

constexpr const char* gotIt = QT_TRANSLATE_NOOP("Kelvo", "Got it");
constexpr const char* later = QT_TRANSLATE_NOOP("Kelvo", "Later");
constexpr const char* pickStep =
    QT_TRANSLATE_NOOP("Kelvo", "3. Pick a format or an action in the wheel around your cursor.");

}  // namespace

AlertContent welcomeContent(std::optional<TapKey> key, bool doubleTapGranted, bool trayShown) {
    // The key's name is joined between two translated halves; without a key, one whole sentence
    // takes their place.
    const QString keyStep = key ? translated(QString(DesktopWords::welcomeDoubleTapStepStart)) +
                                      translated(QString(labelOf(*key))) +
                                      translated(QString(DesktopWords::welcomeDoubleTapStepEnd))
                                : translated(QString(DesktopWords::welcomeHotKeyStep));
    const auto words = [](const char* english) { return translated(QString(english)); };
    // Each empty string becomes a blank line once the list is joined with line breaks.
    QStringList lines = {words(DesktopWords::welcomeSelectStep),
                         keyStep,
                         words(pickStep),
                         QString(),
                         words(DesktopWords::convertedHere),
                         QString(),
                         words(DesktopWords::howSelectionIsRead)};
    if (!trayShown) {
        lines << QString() << words(DesktopWords::reachWithoutTray);
    }
    AlertContent content{
        words(trayShown ? DesktopWords::inTheTray : DesktopWords::runningWithoutTray),
        lines.join('\n'),
        {}};
    // Without a key there is nothing to set up, so one button is enough even when the permission
    // is missing.
    if (!key || doubleTapGranted) {
        content.buttons = {words(gotIt)};
    } else {
        content.buttons = {words(DesktopWords::setUpDoubleTapButton), words(later)};
    }
    return content;
}

}  // namespace kelvo
