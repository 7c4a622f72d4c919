#pragma once

#include <QIcon>
#include <QPalette>

namespace kelvo {

/// The tray icon, two pages with an arrow between: in colour, or in one light colour where the
/// panel is dark (the palette's window colour), on which the coloured pages would be lost.
QIcon trayIcon(const QPalette& palette);

}  // namespace kelvo
