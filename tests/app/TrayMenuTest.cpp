/*
 * Checks the tray menu as data: trayMenuEntries turns a MenuState into a list of MenuEntry values,
 * and no menu is opened. Most checks flatten that list through linesOf and compare text, which
 * covers order, marks and shortcuts together. Actions, raw values and the warning flag do not
 * appear in that text, so they are read from the entries directly. Positions matter throughout,
 * because optional entries such as warnings shift the ones after them.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/TrayMenu.h"

namespace kelvo {
namespace {

// The menu as lines: "-" a separator, "[x]"/"[ ]" a check box, "(o)"/"( )" a radio item (one
// of exclusive choices), "(off)" a disabled line, "> " a submenu item, and "\t" before a
// shortcut.
QStringList linesOf(const std::vector<MenuEntry>& entries, const QString& indent = {}) {
    QStringList lines;
    for (const MenuEntry& entry : entries) {
        // A separator ends here with its indent alone, so its other fields never reach the output.
        if (entry.kind == MenuEntry::Kind::separator) {
            lines << indent + "-";
            continue;
        }
        QString line = indent;
        // The exclusive flag counts only on a checkable entry; on another one it leaves no mark.
        if (entry.checkable && entry.exclusive) {
            line += entry.checked ? "(o) " : "( ) ";
        } else if (entry.checkable) {
            line += entry.checked ? "[x] " : "[ ] ";
        }
        line += entry.text;
        if (!entry.enabled) {
            line += " (off)";
        }
        if (!entry.shortcut.isEmpty()) {
            line += "\t" + entry.shortcut;
        }
        lines << line;
        // Children follow their parent directly, one "> " deeper for each level: "Double-tap key"
        // is followed by "> (o) Left Ctrl". An entry without children adds nothing.
        lines << linesOf(entry.children, indent + "> ");
    }
    return lines;
}

// One state of the menu and what it should show. An empty stored value means that no key was ever
// chosen, which differs from a stored value the program does not know.
struct MenuCase {
    const char* name;
    std::optional<QString> stored;
    bool granted;
    bool wayland;
    QString firstLine;
    const char* checkedChoice;  // nullptr: none checked
    bool warning;
};

class TrayMenuFor : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TrayMenuFor, ItemsOrderChecksAndWarning) {
    const MenuCase& c = GetParam();
    // The state is filled by position, so the order of MenuState's fields matters here. The two
    // fixed false values leave the login and file-manager boxes unchecked in the expected lines
    // below.
    const auto lines = linesOf(trayMenuEntries({c.stored, c.granted, false, false, c.wayland}));
    auto check = [&](const char* raw) {
        // The comparison is between texts, not pointers. A null checkedChoice equals none of the
        // four raw values, so all four radio items are expected unmarked.
        return QString(c.checkedChoice == QString(raw) ? "(o) " : "( ) ");
    };
    // The first line is a hint and not a command, hence disabled in every case.
    QStringList expected = {c.firstLine + " (off)", "Convert the selected files now\tCtrl+Alt+C"};
    if (c.warning) {
        expected << "-"
                 << "⚠︎ Set up the double-tap…";
    }
    expected << "-"
             << "Double-tap key"
             << "> " + check("rcmd") + "Right Ctrl"
             << "> " + check("lcmd") + "Left Ctrl"
             << "> " + check("ropt") + "Right Alt"
             << "> " + check("off") + "None (Ctrl+Alt+C only)"
             << "Hot key: Ctrl+Alt+C…"
             << "[ ] Open at login"
             << "[ ] Add to file managers"
             << "How it works…"
             << "Settings…"
             << "-"
             << "Quit Kelvo Convert\tCtrl+Q";
    // The whole list is compared, so an extra, missing or moved item fails as well.
    EXPECT_EQ(lines, expected);
}

// A beginning only: the cases append the name of the key.
const QString doubleTap = "Select a file in the file manager, then double-tap ";
const QString pressHotKey = "Select a file in the file manager, then press Ctrl+Alt+C";
const QString noXInput =
    "No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C";
const QString onWayland =
    "On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus";

// With nothing stored, Left Ctrl is the key and is checked; with an unknown value no key is
// checked and the hint names the hot key. The set-up warning needs both a double-tap key and a
// missing grant, so "off" and "junk" do not raise it. Wayland replaces the hint alone: the checked
// key and the warning still follow the other fields, as AbsentWaylandNotGranted shows.
INSTANTIATE_TEST_SUITE_P(
    StoredKeys, TrayMenuFor,
    ::testing::Values(
        MenuCase{"Rcmd", QString("rcmd"), true, false, doubleTap + "Right Ctrl", "rcmd", false},
        MenuCase{"Lcmd", QString("lcmd"), true, false, doubleTap + "Left Ctrl", "lcmd", false},
        MenuCase{"Ropt", QString("ropt"), true, false, doubleTap + "Right Alt", "ropt", false},
        MenuCase{"Off", QString("off"), true, false, pressHotKey, "off", false},
        MenuCase{"Absent", std::nullopt, true, false, doubleTap + "Left Ctrl", "lcmd", false},
        MenuCase{"Junk", QString("junk"), true, false, pressHotKey, nullptr, false},
        // Without XInput 2.1 the first line says so and offers the hot key.
        MenuCase{"RcmdNotGranted", QString("rcmd"), false, false, noXInput, "rcmd", true},
        MenuCase{"AbsentNotGranted", std::nullopt, false, false, noXInput, "lcmd", true},
        MenuCase{"OffNotGranted", QString("off"), false, false, pressHotKey, "off", false},
        MenuCase{"JunkNotGranted", QString("junk"), false, false, pressHotKey, nullptr, false},
        // On Wayland neither trigger reaches the program from a Wayland file manager, whatever
        // the key and whether XWayland offers XInput 2.1.
        MenuCase{"LcmdWayland", QString("lcmd"), true, true, onWayland, "lcmd", false},
        MenuCase{"OffWayland", QString("off"), true, true, onWayland, "off", false},
        MenuCase{"AbsentWaylandNotGranted", std::nullopt, false, true, onWayland, "lcmd", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrayMenu, ItemsCarryTheirActionsAndRawValues) {
    // The missing grant adds the set-up warning at index 3 and a separator after it, and the
    // indexes used below count on both. The two true values are the login and file-manager states.
    const auto entries = trayMenuEntries({std::nullopt, false, true, true});
    std::vector<MenuAction> actions;
    actions.reserve(entries.size());
    for (const auto& entry : entries) {
        actions.push_back(entry.action);
    }
    // Top-level entries only. Those with no action are the hint, the three separators and the
    // parent of the key choices, whose own entries carry pickKey.
    const std::vector<MenuAction> expected = {
        MenuAction::none,        MenuAction::convertNow,   MenuAction::none,
        MenuAction::allowKeys,   MenuAction::none,         MenuAction::none,
        MenuAction::setHotKey,   MenuAction::toggleLogin,  MenuAction::toggleFileManagerActions,
        MenuAction::showWelcome, MenuAction::showSettings, MenuAction::none,
        MenuAction::quit};
    EXPECT_EQ(actions, expected);
    EXPECT_EQ(entries[6].rawValue, "Ctrl+Alt+C") << "the hot key item carries the chord";
    EXPECT_TRUE(entries[7].checked) << "open at login follows the real status";
    EXPECT_TRUE(entries[8].checkable);
    EXPECT_TRUE(entries[8].checked) << "the file-manager entries follow the stored choice";
    const auto& keys = entries[5].children;
    // Stops the test on another count, since the loop would otherwise read past the four values of
    // raws.
    ASSERT_EQ(keys.size(), 4U);
    const char* raws[] = {"rcmd", "lcmd", "ropt", "off"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].rawValue, raws[i]);
        EXPECT_EQ(keys[i].action, MenuAction::pickKey);
        EXPECT_TRUE(keys[i].shortcut.isEmpty());
    }
}

TEST(TrayMenu, TheHotKeyShownIsTheChosenOneAndATakenOneIsSaid) {
    // The remaining fields keep their defaults. With the double tap off, the hint has to name the
    // hot key, so a changed chord shows in three places: the hint, the shortcut and the hot key
    // item.
    MenuState state{.storedKey = QString("off"), .doubleTapGranted = true};
    state.hotKey = "Ctrl+Shift+K";
    QStringList lines = linesOf(trayMenuEntries(state));
    // The "(off)" is the mark linesOf puts on a disabled entry, not part of the menu's text.
    EXPECT_EQ(lines[0], "Select a file in the file manager, then press Ctrl+Shift+K (off)");
    EXPECT_EQ(lines[1], "Convert the selected files now\tCtrl+Shift+K");
    EXPECT_TRUE(lines.contains("Hot key: Ctrl+Shift+K…"));

    state.hotKeyTaken = true;
    lines = linesOf(trayMenuEntries(state));
    // This warning comes right after the convert item. No entry before it has children, so index 2
    // means the same entry in the lines and in the entries read below.
    EXPECT_EQ(lines[2],
              "⚠︎ Ctrl+Shift+K is held by another program: choose another hot key…");
    // Choosing the warning leads to the same action as the hot key item, where another chord can
    // be picked.
    EXPECT_EQ(trayMenuEntries(state)[2].action, MenuAction::setHotKey);
    EXPECT_TRUE(trayMenuEntries(state)[2].warning);

    // hotKeyTaken stays true on purpose: without a hot key it must have no effect.
    state.hotKey = "off";
    lines = linesOf(trayMenuEntries(state));
    EXPECT_EQ(lines[0],
              "Select a file in the file manager, then choose Convert the selected files now "
              "(off)");
    // The whole line is compared, so even a tab with an empty shortcut would fail.
    EXPECT_EQ(lines[1], "Convert the selected files now") << "no shortcut shown";
    EXPECT_FALSE(lines[2].startsWith("⚠︎")) << "no hot key, nothing taken";
    EXPECT_TRUE(lines.contains("Hot key: none…"));
}

TEST(TrayMenu, TheFileManagerItemSaysWhenPcmanfmWillNotShowTheEntry) {
    MenuState state{.storedKey = std::nullopt, .doubleTapGranted = true};
    state.fileManagerActions = true;
    state.pcmanfmMissesActions = true;
    QStringList lines = linesOf(trayMenuEntries(state));
    const auto item = lines.indexOf("[x] Add to file managers");
    // indexOf gives -1 when the line is absent, and the next check would then look at the first
    // line of the menu instead.
    ASSERT_GE(item, 0);
    // value() gives an empty string past the end, so a missing note fails the comparison without
    // an invalid access. The note is disabled, as it only informs.
    EXPECT_EQ(lines.value(item + 1),
              "PCManFM shows the entry only once libfm-modules is installed (off)");
    // pcmanfmMissesActions is still true, so this shows that the note needs both flags.
    state.fileManagerActions = false;  // no entry written, nothing to say
    EXPECT_FALSE(linesOf(trayMenuEntries(state)).join('\n').contains("libfm-modules"));
}

TEST(TrayMenu, WhileFilesConvertCancelFollowsConvertNow) {
    MenuState state{.storedKey = std::nullopt, .doubleTapGranted = true};
    // The idle menu is checked first, so the item found later is there because of the converting
    // flag.
    EXPECT_FALSE(linesOf(trayMenuEntries(state)).contains("Cancel conversion"));
    state.converting = true;
    const QStringList lines = linesOf(trayMenuEntries(state));
    // The index below needs three lines, and a shorter menu ends the test here.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], "Cancel conversion");
    EXPECT_EQ(trayMenuEntries(state)[2].action, MenuAction::cancelConversion);
}

}  // namespace
}  // namespace kelvo
