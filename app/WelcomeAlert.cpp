#include "WelcomeAlert.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/PlatformWords.h"

namespace kelvo {

namespace {

constexpr const char* gotIt = "Got it";
constexpr const char* later = "Later";
constexpr const char* pickStep = "3. Pick a format or an action in the wheel around your cursor.";

}  // namespace

WelcomeContent welcomeContent(bool doubleTapGranted) {
    const QStringList lines = {PlatformWords::welcomeSelectStep,
                               PlatformWords::welcomeDoubleTapStep,
                               pickStep,
                               QString(),
                               PlatformWords::convertedHere,
                               QString(),
                               PlatformWords::howSelectionIsRead};
    WelcomeContent content{PlatformWords::inTheTray, lines.join('\n'), {}};
    if (doubleTapGranted) {
        content.buttons = {gotIt};
    } else {
        content.buttons = {PlatformWords::setUpDoubleTapButton, later};
    }
    return content;
}

bool runWelcomeAlert(const WelcomeContent& content) {
    QMessageBox alert;
    alert.setWindowTitle("Kelvo Convert");
    alert.setIcon(QMessageBox::Information);
    alert.setText(content.message);
    alert.setInformativeText(content.informative);
    QAbstractButton* first = nullptr;
    for (const QString& title : content.buttons) {
        // The alert owns its buttons.
        QPushButton* button = alert.addButton(
            title, first == nullptr ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        if (first == nullptr) {
            first = button;
            alert.setDefaultButton(button);
        }
    }
    alert.raise();
    alert.activateWindow();
    alert.exec();
    return first != nullptr && alert.clickedButton() == first;
}

}  // namespace kelvo
