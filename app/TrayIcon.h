#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

#include "wheel/batch/RunProgress.h"

namespace kelvo {

/// The tray icon, two pages with an arrow between: in colour, or in one light colour where the
/// panel is dark (the palette's window colour), on which the coloured pages would be lost.
QIcon trayIcon(const QPalette& palette);

/// The steps in which the busy icon's badge fills: enough to be seen moving, few enough that
/// the tray is not redrawn for every progress report.
inline constexpr int busyBadgeSteps = 16;

/// The tray icon while conversions run: the same icon with a round badge in its lower right
/// corner that fills clockwise with the share done (`fraction`, shown in busyBadgeSteps).
QIcon busyTrayIcon(const QPalette& palette, double fraction);

/// The tray's tooltip: the program's name, or while files convert, how far they are
/// ("Converting 3 of 12…", the first file not finished of all).
QString trayToolTip(const RunProgress& underway);

}  // namespace kelvo
