/*
 * Builds the tray menu as a plain list of entries from one MenuState, without touching a widget or
 * keeping anything between calls. The stored key is resolved first, since the opening line, the
 * double-tap set-up entry and the checked radio item all depend on it. Entries are then appended
 * in the order they are shown, and optional ones are left out rather than disabled when the state
 * does not call for them.
 */
#include "TrayMenu.h"

#include "engine/ConvertEngine.h"
#include "platform/DesktopWords.h"
#include "triggers/HotKeyChord.h"
#include "triggers/TapKey.h"

namespace kelvo {

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English as it is;
// the lookup happens wherever the text is later passed to a translating call.
constexpr const char* convertNowText = QT_TRANSLATE_NOOP("Kelvo", "Convert the selected files now");
constexpr const char* cancelConversionText = QT_TRANSLATE_NOOP("Kelvo", "Cancel conversion");
constexpr const char* doubleTapKeyText = QT_TRANSLATE_NOOP("Kelvo", "Double-tap key");
constexpr const char* openAtLoginText = QT_TRANSLATE_NOOP("Kelvo", "Open at login");
constexpr const char* addToFileManagersText = QT_TRANSLATE_NOOP("Kelvo", "Add to file managers");
constexpr const char* howItWorksText = QT_TRANSLATE_NOOP("Kelvo", "How it works…");
constexpr const char* settingsText = QT_TRANSLATE_NOOP("Kelvo", "Settings…");
constexpr const char* hotKeyText = QT_TRANSLATE_NOOP("Kelvo", "Hot key");
constexpr const char* noHotKeyText = QT_TRANSLATE_NOOP("Kelvo", "none");
/// Said where another program holds the hot key; the chord goes between the two.
constexpr const char* hotKeyTakenStart = QT_TRANSLATE_NOOP("Kelvo", "⚠︎ ");
constexpr const char* hotKeyTakenEnd =
    QT_TRANSLATE_NOOP("Kelvo", " is held by another program: choose another hot key…");
constexpr const char* pcmanfmNeedsModules =
    QT_TRANSLATE_NOOP("Kelvo", "PCManFM shows the entry only once libfm-modules is installed");
constexpr const char* selectThenConvertNow = QT_TRANSLATE_NOOP(
    "Kelvo", "Select a file in the file manager, then choose Convert the selected files now");
constexpr const char* quitText = QT_TRANSLATE_NOOP("Kelvo", "Quit Kelvo Convert");

MenuEntry separator() {
    return {.kind = MenuEntry::Kind::separator};
}

// The item is checked when its raw value equals the stored one exactly. With "off" stored, only an
// item whose raw value is "off" is checked; a stored text that matches no item leaves them all
// unchecked.
MenuEntry keyChoice(const QString& text, const QString& raw, const QString& stored) {
    return {.text = text,
            .action = MenuAction::pickKey,
            .checkable = true,
            .checked = stored == raw,
            .exclusive = true,
            .rawValue = raw};
}

/// The hot key as the menu shows it, or empty for none.
QString hotKeyShown(const MenuState& state) {
    // A text that combinationOf does not accept counts as no hot key, so callers need only test
    // for an empty string.
    return combinationOf(state.hotKey) ? state.hotKey : QString();
}

/// How to open the wheel in this session; where a trigger cannot work, it says so.
QString firstLine(const std::optional<TapKey>& key, const MenuState& state) {
    // The order of the tests matters: Wayland decides before any key is looked at, and the
    // double-tap permission counts only once a key is chosen.
    if (state.wayland) {
        return DesktopWords::onWaylandMenuLine;
    }
    if (!key) {
        const QString hotKey = hotKeyShown(state);
        if (hotKey.isEmpty()) {
            return selectThenConvertNow;
        }
        return QString(DesktopWords::selectThenPressHotKey)
            .replace(DesktopWords::hotKeyLabel, hotKey);
    }
    if (!state.doubleTapGranted) {
        return DesktopWords::noDoubleTapMenuLine;
    }
    // The sentence and the key's label are looked up separately, because the joined text would
    // match no single source text.
    return translated(QString(DesktopWords::selectThenDoubleTap)) +
           translated(QString(labelOf(*key)));
}

}  // namespace

std::vector<MenuEntry> trayMenuEntries(const MenuState& state) {
    // Nothing stored and "off" are different cases: the first falls back to "lcmd", while "off" is
    // kept and checks the last item of the key submenu.
    const QString stored = state.storedKey.value_or(defaultKeyValue);
    const auto key = tapKeyFrom(stored.toStdString());

    std::vector<MenuEntry> entries;
    // This line only informs: it is disabled and its action stays none.
    entries.push_back({.text = firstLine(key, state), .enabled = false});
    const QString hotKey = hotKeyShown(state);
    entries.push_back(
        {.text = convertNowText, .action = MenuAction::convertNow, .shortcut = hotKey});
    // The taken flag alone is not enough: without a usable hot key there would be no chord to put
    // between the two halves of the warning.
    if (state.hotKeyTaken && !hotKey.isEmpty()) {
        entries.push_back({.text = translated(QString(hotKeyTakenStart)) + hotKey +
                                   translated(QString(hotKeyTakenEnd)),
                           .action = MenuAction::setHotKey,
                           .warning = true,
                           .rawValue = state.hotKey});
    }
    if (state.converting) {
        entries.push_back({.text = cancelConversionText, .action = MenuAction::cancelConversion});
    }
    // Set-up is offered only for a chosen key, since without one the missing permission makes no
    // difference.
    if (key && !state.doubleTapGranted) {
        entries.push_back(separator());
        entries.push_back(
            {.text = DesktopWords::setUpDoubleTapMenuLine, .action = MenuAction::allowKeys});
    }
    entries.push_back(separator());

    MenuEntry keys{.kind = MenuEntry::Kind::submenu, .text = doubleTapKeyText};
    for (const TapKey choice : allTapKeys) {
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        const std::string_view raw = rawValueOf(choice);
        keys.children.push_back(
            keyChoice(labelOf(choice),
                      QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())), stored));
    }
    keys.children.push_back(keyChoice(DesktopWords::noDoubleTapKeyLabel, noKeyValue, stored));
    entries.push_back(std::move(keys));
    // Reads "Hot key: Ctrl+Alt+C…" or "Hot key: none…" in English. The raw value is the stored
    // text as it stands, so "off" or an unusable chord is passed on even though the label says
    // none.
    entries.push_back({.text = QString("%1: %2…").arg(
                           translated(QString(hotKeyText)),
                           hotKey.isEmpty() ? translated(QString(noHotKeyText)) : hotKey),
                       .action = MenuAction::setHotKey,
                       .rawValue = state.hotKey});

    entries.push_back({.text = openAtLoginText,
                       .action = MenuAction::toggleLogin,
                       .checkable = true,
                       .checked = state.openAtLogin});
    entries.push_back({.text = addToFileManagersText,
                       .action = MenuAction::toggleFileManagerActions,
                       .checkable = true,
                       .checked = state.fileManagerActions});
    // The hint stands directly below the file manager entry and appears only while that entry is
    // checked.
    if (state.fileManagerActions && state.pcmanfmMissesActions) {
        entries.push_back({.text = pcmanfmNeedsModules, .enabled = false});
    }
    entries.push_back({.text = howItWorksText, .action = MenuAction::showWelcome});
    entries.push_back({.text = settingsText, .action = MenuAction::showSettings});
    entries.push_back(separator());
    entries.push_back(
        {.text = quitText, .action = MenuAction::quit, .shortcut = DesktopWords::quitShortcut});
    return entries;
}

}  // namespace kelvo
