#pragma once

class QPainterPath;
class QRegion;
class QWidget;

namespace kelvo {

/// True when a compositing manager runs on the X display, so translucent windows blend.
/// False off X11.
bool desktopHasCompositor();

/// True when the compositing manager offers to blur what lies behind a window (KWin's blur
/// effect announces `_KDE_NET_WM_BLUR_BEHIND_REGION` on the root window). False off X11.
bool desktopOffersBlur();

/// Asks a blurring compositor to blur what lies behind `region` of the window (in its own
/// coordinates); an empty region withdraws the request. Nothing off X11.
void setBlurBehind(QWidget& window, const QRegion& region);

/// Cuts the window to `shape` (in its own coordinates) at the screen's device pixels, so that a
/// round edge is as fine on a scaled screen as at scale 1 (a widget mask is cut in points); an
/// empty shape gives the whole window back. Where no compositor blends a translucent window,
/// this is its edge. Nothing off X11.
void cutToShape(QWidget& window, const QPainterPath& shape);

/// Asks the window manager to show this shown window on every virtual desktop; nothing off X11.
void showOnEveryDesktop(QWidget& window);

/// Changes a private property of the window, so that the X server sends Qt an event with the
/// current time: Qt stamps its next activation request with it, and a window manager refuses
/// requests older than the user's last input. Nothing off X11.
void freshenEventTime(QWidget& window);

}  // namespace kelvo
