#pragma once

// What the application shows on a test's X display, as xdotool sees it.

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace kelvo::test {

class XSession;

/// Keeps a picture of the whole screen as `name` among the renders, to be looked at (and to
/// see why a step failed).
void screenshot(const XSession& session, const QString& name);

/// The lines a program prints on standard output.
QStringList linesOf(const QString& program, const QStringList& arguments);

/// The NAME=value lines of xdotool's "--shell" output.
QMap<QString, int> shellValues(const QStringList& lines);

/// The visible windows of the application (the tray icon, the menu, the wheel, a toast).
QStringList visibleWindows();

/// The named windows shown on the display, with their places, the one with the focus marked:
/// in a failure's message, what stood on the screen.
std::string windowsOnScreen();

/// A window's place on screen.
QRect windowGeometry(const QString& window);

/// A wheel window (at least 400 square, where a toast is wide but low) that is not among
/// `before`, once one shows within
/// `seconds`.
std::optional<QRect> newWheel(const QStringList& before, double seconds);

/// Where the wheel shows option `id` for `file`, from the wheel's centre; none when the wheel
/// does not offer it.
std::optional<QPoint> wedgeOffset(const std::filesystem::path& file, const std::string& id);

}  // namespace kelvo::test
