/*
 * Reads a test's X display by running xdotool and turning its printed text into window ids, names
 * and rectangles. linesOf runs the program, shellValues parses its NAME=value lines, and
 * windowGeometry joins the two; newWheel polls on top of them until a wheel shows. wedgeOffset
 * asks no display: it works out an option's place from the engine's options and the wheel's
 * layout. Window ids stay strings, so they go back to xdotool as printed.
 */
#include "WindowsOnScreen.h"

#include <QProcess>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ConvertEngine.h"
#include "tests/support/Renders.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"
#include "wheel/view/WheelLayout.h"

namespace kelvo::test {

void screenshot(const XSession& session, const QString& name) {
    session.screenshot(renderFile(name).toStdString());
}

// A program that can't start gives an empty list, like one that prints nothing; blank lines are
// dropped.
QStringList linesOf(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    run.waitForFinished(scaledMilliseconds(30000));
    return QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QMap<QString, int> shellValues(const QStringList& lines) {
    QMap<QString, int> values;
    for (const QString& line : lines) {
        const auto parts = line.split('=');
        // "WIDTH=640" is stored as 640 under "WIDTH"; a line without exactly one "=" is skipped.
        if (parts.size() == 2) {
            values[parts[0]] = parts[1].toInt();
        }
    }
    return values;
}

QStringList visibleWindows() {
    return linesOf("xdotool", {"search", "--onlyvisible", "--class", "kelvo-convert"});
}

std::string windowsOnScreen() {
    const QStringList active = linesOf("xdotool", {"getactivewindow"});
    std::string shown;
    for (const QString& window : linesOf("xdotool", {"search", "--onlyvisible", "--name", "."})) {
        const QRect place = windowGeometry(window);
        const QStringList name = linesOf("xdotool", {"getwindowname", window});
        shown += QString("\n  %1\"%2\" at %3,%4 %5x%6")
                     .arg(active.contains(window) ? "* " : "  ", name.join(' '))
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .toStdString();
    }
    return shown.empty() ? "no named window" : shown;
}

QRect windowGeometry(const QString& window) {
    const auto values = shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", window}));
    // A value xdotool did not print reads as 0, so a window that has just closed comes out with no
    // size and can't pass for a wheel in newWheel.
    return QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
}

std::optional<QRect> newWheel(const QStringList& before, double seconds) {
    std::optional<QRect> wheel;
    waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const QRect geometry = windowGeometry(window);
                if (!before.contains(window) && geometry.width() >= 400 &&
                    geometry.height() >= 400) {
                    wheel = geometry;
                }
            }
            return wheel.has_value();
        },
        seconds);
    return wheel;
}

std::optional<QPoint> wedgeOffset(const std::filesystem::path& file, const std::string& id) {
    std::vector<std::string> rings[2];
    for (const auto& option : ConvertEngine::options(file)) {
        // An option's position within its own ring decides its angle, so the engine's order is
        // kept.
        rings[option.ring == 0 ? 0 : 1].push_back(option.id);
    }
    const WheelLayout layout{static_cast<int>(rings[0].size()), static_cast<int>(rings[1].size())};
    for (int ring = 0; ring < 2; ++ring) {
        const auto& ids = rings[ring];
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end()) {
            continue;
        }
        const double radians = WheelLayout::centreAngle(static_cast<int>(found - ids.begin()),
                                                        static_cast<int>(ids.size())) *
                               std::numbers::pi / 180;
        const double radius = layout.labelRadius(ring);
        // On screen y grows downwards: with a radius of 100, 0 degrees gives (100, 0) and 90
        // degrees gives (0, 100), straight below the centre.
        return QPoint(qRound(std::cos(radians) * radius), qRound(std::sin(radians) * radius));
    }
    return std::nullopt;
}

}  // namespace kelvo::test
