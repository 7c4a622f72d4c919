#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "TrayMenu.h"

class QVBoxLayout;

namespace kelvo {

/// A small window holding what the tray menu holds, for desktops without a tray and for
/// anyone who prefers a window: lines of text, buttons, check boxes and one group of radio
/// buttons per choice, in the menu's order and the desktop's style. Every control is reached
/// with Tab; Escape closes the window.
class SettingsWindow : public QDialog {
    Q_OBJECT
  public:
    /// The entries to show (read again after every change) and what runs an entry's action.
    using Entries = std::function<std::vector<MenuEntry>()>;
    using Perform = std::function<void(MenuAction action, const QString& rawValue)>;
    SettingsWindow(Entries entries, Perform perform);

    /// Builds the controls again from the entries, keeping the keyboard focus where it was.
    void refresh();

    /// The object name of the control for an action (and a choice's stored value), by which
    /// tests find it.
    static QString controlName(MenuAction action, const QString& rawValue = {});

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void addEntries(QVBoxLayout& layout, const std::vector<MenuEntry>& entries);
    /// The hot key: the chord recorded as it is typed, and a button for none.
    void addHotKeyRow(QVBoxLayout& layout, const QString& chord);
    /// Runs an entry's action once the control's own signal has returned, then refreshes.
    void choose(MenuAction action, const QString& rawValue);

    Entries entries_;
    Perform perform_;
    /// The controls, a child of this window; replaced whole by refresh, and gone before the
    /// window's own children are deleted.
    std::unique_ptr<QWidget> content_;
};

}  // namespace kelvo
