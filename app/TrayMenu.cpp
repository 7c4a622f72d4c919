#include "TrayMenu.h"

#include "platform/DesktopWords.h"
#include "triggers/TapKey.h"

namespace kelvo {

namespace {

constexpr const char* convertNowText = "Convert the selected files now";
constexpr const char* cancelConversionText = "Cancel conversion";
constexpr const char* doubleTapKeyText = "Double-tap key";
constexpr const char* openAtLoginText = "Open at login";
constexpr const char* addToFileManagersText = "Add to file managers";
constexpr const char* howItWorksText = "How it works…";
constexpr const char* settingsText = "Settings…";
constexpr const char* quitText = "Quit Kelvo Convert";

MenuEntry separator() {
    return {.kind = MenuEntry::Kind::separator};
}

MenuEntry keyChoice(const QString& text, const QString& raw, const QString& stored) {
    return {.text = text,
            .action = MenuAction::pickKey,
            .checkable = true,
            .checked = stored == raw,
            .exclusive = true,
            .rawValue = raw};
}

/// How to open the wheel in this session; where a trigger cannot work, it says so.
QString firstLine(const std::optional<TapKey>& key, const MenuState& state) {
    if (state.wayland) {
        return DesktopWords::onWaylandMenuLine;
    }
    if (!key) {
        return DesktopWords::selectThenPressHotKey;
    }
    if (!state.doubleTapGranted) {
        return DesktopWords::noDoubleTapMenuLine;
    }
    return QString(DesktopWords::selectThenDoubleTap) + labelOf(*key);
}

}  // namespace

std::vector<MenuEntry> trayMenuEntries(const MenuState& state) {
    const QString stored = state.storedKey.value_or(defaultKeyValue);
    const auto key = tapKeyFrom(stored.toStdString());

    std::vector<MenuEntry> entries;
    entries.push_back({.text = firstLine(key, state), .enabled = false});
    entries.push_back({.text = convertNowText,
                       .action = MenuAction::convertNow,
                       .shortcut = DesktopWords::hotKeyLabel});
    if (state.converting) {
        entries.push_back({.text = cancelConversionText, .action = MenuAction::cancelConversion});
    }
    if (key && !state.doubleTapGranted) {
        entries.push_back(separator());
        entries.push_back(
            {.text = DesktopWords::setUpDoubleTapMenuLine, .action = MenuAction::allowKeys});
    }
    entries.push_back(separator());

    MenuEntry keys{.kind = MenuEntry::Kind::submenu, .text = doubleTapKeyText};
    for (const TapKey choice : allTapKeys) {
        const std::string_view raw = rawValueOf(choice);
        keys.children.push_back(
            keyChoice(labelOf(choice),
                      QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())), stored));
    }
    keys.children.push_back(keyChoice(DesktopWords::noDoubleTapKeyLabel, noKeyValue, stored));
    entries.push_back(std::move(keys));

    entries.push_back({.text = openAtLoginText,
                       .action = MenuAction::toggleLogin,
                       .checkable = true,
                       .checked = state.openAtLogin});
    entries.push_back({.text = addToFileManagersText,
                       .action = MenuAction::toggleFileManagerActions,
                       .checkable = true,
                       .checked = state.fileManagerActions});
    entries.push_back({.text = howItWorksText, .action = MenuAction::showWelcome});
    entries.push_back({.text = settingsText, .action = MenuAction::showSettings});
    entries.push_back(separator());
    entries.push_back(
        {.text = quitText, .action = MenuAction::quit, .shortcut = DesktopWords::quitShortcut});
    return entries;
}

}  // namespace kelvo
