#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMessageBox;

namespace kelvo {

/// The texts and buttons of an alert.
struct AlertContent {
    /// The bold headline.
    QString message;
    QString informative;
    /// The first button first; it is the default.
    QStringList buttons;
};

/// Shows an alert that blocks nothing, so that the tray menu still opens while it is up. It
/// has a title and a close button and is one fixed size (QMessageBox keeps its minimum and
/// maximum equal), so window managers offer neither resizing nor maximising; openbox still
/// draws its maximise button between minimise and close, disabled. It deletes itself once
/// answered.
/// `onFirst` runs when the first button is chosen, as long as `context` lives.
QMessageBox* showAlert(const AlertContent& content, QObject* context,
                       std::function<void()> onFirst = {});

}  // namespace kelvo
