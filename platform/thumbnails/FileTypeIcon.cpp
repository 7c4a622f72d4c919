#include "FileTypeIcon.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <array>

#include "engine/ConvertEngine.h"

namespace kelvo {

namespace {

constexpr const char* lastResortIcon = "text-x-generic";

/// Themes that hold file-type icons, tried in this order when the desktop's own theme has
/// none: outside GNOME and KDE, Qt is told only of "hicolor", which holds application icons.
constexpr std::array<const char*, 7> completeThemes = {"Adwaita", "breeze", "Papirus", "elementary",
                                                       "gnome",   "Tango",  "oxygen"};

// The icon theme the user chose for GTK programs, which most file managers are.
QString gtkIconTheme() {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         "/gtk-3.0/settings.ini";
    return QSettings(file, QSettings::IniFormat).value("Settings/gtk-icon-theme-name").toString();
}

bool themeInstalled(const QString& name) {
    const QStringList folders = QIcon::themeSearchPaths();
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return QFileInfo::exists(folder + '/' + name + "/index.theme");
    });
}

// Lets the lookup reach a theme with file-type icons; cheap once it does.
void reachFileTypeIcons() {
    if (QIcon::hasThemeIcon(lastResortIcon)) {
        return;
    }
    QStringList folders = QIcon::themeSearchPaths();
    if (std::all_of(folders.begin(), folders.end(),
                    [](const QString& folder) { return folder.startsWith(':'); })) {
        // Platforms without a desktop (offscreen) name no icon folders: the XDG ones.
        folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                             QStandardPaths::LocateDirectory)
                << QDir::homePath() + "/.icons";
        QIcon::setThemeSearchPaths(folders);
    }
    if (QIcon::hasThemeIcon(lastResortIcon)) {
        return;
    }
    QStringList candidates = {gtkIconTheme()};
    candidates.append(QStringList(completeThemes.begin(), completeThemes.end()));
    for (const QString& theme : candidates) {
        if (theme.isEmpty() || !themeInstalled(theme)) {
            continue;
        }
        if (QIcon::themeName().isEmpty()) {
            QIcon::setThemeName(theme);
        } else {
            QIcon::setFallbackThemeName(theme);
            // Qt keeps the themes it has read with the fallback of that time; setting the
            // folders again makes it read them anew.
            QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
        }
        if (QIcon::hasThemeIcon(lastResortIcon)) {
            return;
        }
    }
}

}  // namespace

QString fileTypeIconName(const std::filesystem::path& file) {
    reachFileTypeIcons();
    // By the name alone, as the kind is: the bytes of a file of a type the database does not
    // know (CAF, web archives) would otherwise pass for text.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.string()),
                                                           QMimeDatabase::MatchExtension);
    QStringList names;
    // The default type (application/octet-stream) says nothing that the kind does not.
    if (type.isValid() && !type.isDefault()) {
        names << type.iconName() << type.genericIconName();
    }
    const char* kindIcon = ConvertEngine::iconName(file);
    names << (kindIcon ? kindIcon : lastResortIcon) << lastResortIcon;
    for (const QString& name : names) {
        if (QIcon::hasThemeIcon(name)) {
            return name;
        }
    }
    return {};
}

QImage fileTypeIcon(const std::filesystem::path& file, int pixels) {
    const QString name = fileTypeIconName(file);
    // Without any icon theme the widget style still has a file icon.
    const QIcon icon =
        name.isEmpty() ? QFileIconProvider().icon(QFileInfo(QString::fromStdString(file.string())))
                       : QIcon::fromTheme(name);
    return icon.isNull() ? QImage() : icon.pixmap(pixels, pixels).toImage();
}

}  // namespace kelvo
