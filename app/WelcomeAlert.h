#pragma once

#include <QString>
#include <QStringList>

namespace kelvo {

/// The texts and buttons of the welcome alert.
struct WelcomeContent {
    QString message;
    QString informative;
    /// The first button first; "Later" follows only when the double-tap cannot work yet.
    QStringList buttons;
};

/// The welcome alert's content; `doubleTapGranted` chooses the buttons. It always names the
/// Left Ctrl key, whatever key is stored.
WelcomeContent welcomeContent(bool doubleTapGranted);

/// Shows the alert modally and returns true when its first button was chosen.
bool runWelcomeAlert(const WelcomeContent& content);

}  // namespace kelvo
