#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace kelvo {

/// One screen as placement sees it: its whole area and the part free of panels and docks.
struct ScreenArea {
    QRect frame;
    QRect available;
};

/// How far above the pointer the toast's lower edge sits.
inline constexpr int toastLift = 18;

/// The top-left corner of a toast of `size` for the pointer at `pointer`: centred above the
/// pointer, then clamped into the available area of the screen under the pointer (else the
/// main screen); the top edge wins when the toast is taller than that area, the right edge
/// when it is wider. With no screen at all the wanted place is kept.
QPoint toastOrigin(QPoint pointer, QSize size, const std::vector<ScreenArea>& screens,
                   const std::optional<ScreenArea>& mainScreen);

/// The widest a toast may be for the pointer at `pointer`: the width of the available area of
/// the screen under the pointer (else the main screen), where toastOrigin places it; no limit
/// (QWIDGETSIZE_MAX) with no screen at all.
int toastWidest(QPoint pointer, const std::vector<ScreenArea>& screens,
                const std::optional<ScreenArea>& mainScreen);

}  // namespace kelvo
