/*
 * Builds the message box on the heap, wires its two signals and returns while it is still open.
 * The answer arrives later through the event loop, and the box then deletes itself, so a caller
 * that keeps the pointer needs a QPointer.
 */
#include "AlertBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace kelvo {

namespace {

constexpr const char* alertTitle = "Kelvo Convert";

}  // namespace

QMessageBox* showAlert(const AlertContent& content, QObject* context,
                       std::function<void()> onFirst) {
    auto* alert = new QMessageBox;
    // exec() would make the alert application-modal, and the tray icon would ignore clicks.
    alert->setWindowModality(Qt::NonModal);
    alert->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    alert->setWindowTitle(alertTitle);
    alert->setIcon(QMessageBox::Information);
    alert->setTextFormat(Qt::RichText);
    // Escaped because the text is read as rich text: a "<" or "&" in a message would otherwise be
    // taken as markup.
    alert->setText("<b>" + content.message.toHtmlEscaped() + "</b>");
    alert->setInformativeText(content.informative);
    QAbstractButton* first = nullptr;
    for (const QString& title : content.buttons) {
        // The alert owns its buttons.
        QPushButton* button = alert->addButton(
            title, first == nullptr ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        if (first == nullptr) {
            first = button;
            alert->setDefaultButton(button);
        }
    }
    // With `context` as receiver the connection ends when it is destroyed, so `onFirst` cannot run
    // on a dead object. With no titles `first` stays null, and the OK button Qt adds by itself
    // runs nothing.
    QObject::connect(alert, &QMessageBox::buttonClicked, context,
                     [first, onFirst = std::move(onFirst)](QAbstractButton* clicked) {
                         if (clicked == first && onFirst) {
                             onFirst();
                         }
                     });
    QObject::connect(alert, &QMessageBox::finished, alert, &QObject::deleteLater);
    alert->show();
    alert->raise();
    alert->activateWindow();
    return alert;
}

}  // namespace kelvo
