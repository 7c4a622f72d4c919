/*
 * Builds the window's controls from the menu entries and replaces them whole on every show and
 * after an action performed while the window is visible. A click goes to choose, which waits for
 * the event loop, calls perform_ and then refresh; refresh reads entries_ again and swaps
 * content_. The object names from controlName link an old control to its successor and so carry
 * the keyboard focus across a rebuild.
 */
#include "SettingsWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "triggers/HotKeyChord.h"

namespace kelvo {

namespace {

constexpr int sectionSpacing = 10;
constexpr int windowWidth = 380;
constexpr const char* hotKeyLabel = QT_TRANSLATE_NOOP("SettingsWindow", "Hot key:");
constexpr const char* noHotKeyButton = QT_TRANSLATE_NOOP("SettingsWindow", "None");

// Text "Open" with shortcut "Ctrl+O" is shown as "Open (Ctrl+O)". Both parts go into one arg call,
// so a "%2" inside the text stays as it is.
QString shownText(const MenuEntry& entry) {
    if (entry.shortcut.isEmpty()) {
        return entry.text;
    }
    return QString("%1 (%2)").arg(entry.text, entry.shortcut);
}

}  // namespace

SettingsWindow::SettingsWindow(Entries entries, Perform perform)
    : entries_(std::move(entries)), perform_(std::move(perform)) {
    setWindowTitle(tr("Kelvo Convert"));
    setMinimumWidth(windowWidth);
    setLayout(new QVBoxLayout);  // the window owns its layout
}

// Action number 3 alone gives "action-3"; with the stored value "dark" it gives "action-3-dark".
// An entry must keep its name from one rebuild to the next, or refresh loses the focus.
QString SettingsWindow::controlName(MenuAction action, const QString& rawValue) {
    QString name = QString("action-%1").arg(static_cast<int>(action));
    if (!rawValue.isEmpty()) {
        name += "-" + rawValue;
    }
    return name;
}

void SettingsWindow::showEvent(QShowEvent* event) {
    // The entries may have changed while the window was hidden, when choose does not refresh, so
    // the controls are made anew before it appears.
    refresh();
    QDialog::showEvent(event);
}

void SettingsWindow::refresh() {
    // The name is copied now because the focused control is deleted with the old content below.
    const QWidget* focused = focusWidget();
    const QString focusedName = focused ? focused->objectName() : QString();
    if (content_) {
        layout()->removeWidget(content_.get());
    }
    // Never from a control's own signal (choose defers), so the old controls can go at once.
    content_ = std::make_unique<QWidget>(this);
    auto* column = new QVBoxLayout(content_.get());  // owned by the content widget
    column->setContentsMargins(0, 0, 0, 0);
    addEntries(*column, entries_());
    layout()->addWidget(content_.get());
    // A null name would match a child of any name, so no search is made without one. If the entry
    // has gone from the menu, nothing is found and no focus is set.
    QWidget* again = focusedName.isEmpty() ? nullptr : content_->findChild<QWidget*>(focusedName);
    if (again) {
        again->setFocus(Qt::OtherFocusReason);
    }
}

void SettingsWindow::choose(MenuAction action, const QString& rawValue) {
    // Deferred: the control that asked is deleted by the refresh.
    QTimer::singleShot(0, this, [this, action, rawValue] {
        // The timer has this window as its context, so the call is dropped if the window is
        // destroyed first. The arguments are copies, as they must outlive the call to choose.
        perform_(action, rawValue);
        // The action may have closed the window; the next showEvent then rebuilds the controls.
        if (isVisible()) {
            refresh();
        }
    });
}

void SettingsWindow::addHotKeyRow(QVBoxLayout& layout, const QString& chord) {
    auto* row = new QHBoxLayout;  // owned by `layout` once added
    auto* label = new QLabel(tr(hotKeyLabel), content_.get());
    // Records the next chord typed while it has the focus.
    auto* editor = new QKeySequenceEdit(content_.get());
    editor->setObjectName(controlName(MenuAction::setHotKey));
    label->setBuddy(editor);
    if (combinationOf(chord)) {
        editor->setKeySequence(QKeySequence::fromString(chord, QKeySequence::PortableText));
    }
    connect(editor, &QKeySequenceEdit::editingFinished, this, [this, editor] {
        const QKeySequence typed = editor->keySequence();
        // Finishing with nothing recorded changes nothing; removing the hot key is left to the
        // button below.
        if (typed.isEmpty()) {
            return;
        }
        // One chord: the first of what was typed.
        choose(MenuAction::setHotKey, QKeySequence(typed[0]).toString(QKeySequence::PortableText));
    });
    auto* none = new QPushButton(tr(noHotKeyButton), content_.get());
    none->setObjectName(controlName(MenuAction::setHotKey, noHotKeyValue));
    // In a dialog Enter can press an auto-default button, and here that would drop the hot key.
    none->setAutoDefault(false);
    connect(none, &QPushButton::clicked, this,
            [this] { choose(MenuAction::setHotKey, noHotKeyValue); });
    row->addWidget(label);
    row->addWidget(editor, 1);
    row->addWidget(none);
    layout.addLayout(row);
}

void SettingsWindow::addEntries(QVBoxLayout& layout, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case MenuEntry::Kind::separator:
                layout.addSpacing(sectionSpacing);
                break;
            case MenuEntry::Kind::submenu: {
                // The group box and its buttons are children of the content widget.
                auto* group = new QGroupBox(entry.text, content_.get());
                auto* choices = new QVBoxLayout(group);
                auto* exclusive = new QButtonGroup(group);
                for (const MenuEntry& child : entry.children) {
                    auto* choice = new QRadioButton(child.text, group);
                    choice->setObjectName(controlName(child.action, child.rawValue));
                    // The handler below listens to clicked, which setChecked does not emit, so
                    // building the group runs no action.
                    choice->setChecked(child.checked);
                    choice->setEnabled(child.enabled);
                    exclusive->addButton(choice);
                    connect(choice, &QRadioButton::clicked, this,
                            [this, action = child.action, raw = child.rawValue] {
                                choose(action, raw);
                            });
                    choices->addWidget(choice);
                }
                layout.addWidget(group);
                break;
            }
            case MenuEntry::Kind::item: {
                if (entry.action == MenuAction::showSettings) {
                    break;  // this window
                }
                // With a warning, the hot key entry goes on to become a text label below instead
                // of getting an editor.
                if (entry.action == MenuAction::setHotKey && !entry.warning) {
                    addHotKeyRow(layout, entry.rawValue);
                    break;
                }
                QWidget* control = nullptr;
                if (entry.action == MenuAction::none || entry.warning) {
                    auto* line = new QLabel(entry.text, content_.get());
                    line->setWordWrap(true);
                    control = line;
                } else if (entry.checkable) {
                    auto* box = new QCheckBox(shownText(entry), content_.get());
                    box->setChecked(entry.checked);
                    connect(box, &QCheckBox::clicked, this,
                            [this, action = entry.action] { choose(action, {}); });
                    control = box;
                } else {
                    auto* button = new QPushButton(shownText(entry), content_.get());
                    button->setAutoDefault(false);
                    connect(button, &QPushButton::clicked, this,
                            [this, action = entry.action, raw = entry.rawValue] {
                                choose(action, raw);
                            });
                    control = button;
                }
                control->setObjectName(controlName(entry.action, entry.rawValue));
                // A line without an action stays enabled, so its text is not greyed out even if
                // the entry is disabled.
                control->setEnabled(entry.enabled || entry.action == MenuAction::none);
                layout.addWidget(control);
                break;
            }
        }
    }
}

}  // namespace kelvo
