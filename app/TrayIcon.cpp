#include "TrayIcon.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

constexpr const char* colourIcon = ":/icons/kelvo-convert.svg";
// The symbolic icon, drawn in the panel's text colour on dark panels.
constexpr const char* symbolicIcon = ":/icons/kelvo-convert-symbolic.svg";
/// Below this lightness (0 to 255) a panel counts as dark.
constexpr int darkLightness = 96;

constexpr const char* programName = "Kelvo Convert";

// The busy icon is drawn at the icon's own 64-unit size, and at the sizes trays ask for most,
// so that the badge stays round and sharp.
constexpr int iconUnits = 64;
constexpr int busySizes[] = {16, 22, 24, 32, 48, 64};
// The badge: a dark disc with a light rim in the lower right corner, the share done in the
// arrow's orange.
constexpr double badgeCentre = 47;
constexpr double badgeRadius = 16;
constexpr double badgeRim = 3;
const QColor badgeDisc{27, 27, 27};
const QColor badgeRimColour{255, 255, 255};
const QColor badgeDone{224, 123, 0};

QPixmap busyPixmap(const QIcon& base, int pixels, int steps) {
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, base.pixmap(pixels, pixels));
    painter.scale(double(pixels) / iconUnits, double(pixels) / iconUnits);
    const QRectF disc(badgeCentre - badgeRadius, badgeCentre - badgeRadius, 2 * badgeRadius,
                      2 * badgeRadius);
    painter.setPen(QPen(badgeRimColour, badgeRim));
    painter.setBrush(badgeDisc);
    painter.drawEllipse(disc);
    if (steps > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(badgeDone);
        const QRectF inner = disc.adjusted(badgeRim, badgeRim, -badgeRim, -badgeRim);
        // Qt's angles: sixteenths of a degree, counter-clockwise from three o'clock.
        painter.drawPie(inner, 90 * 16, -360 * 16 * steps / busyBadgeSteps);
    }
    return pixmap;
}

// `icon`'s shapes in `colour`, at the sizes trays ask for.
QIcon tinted(const QIcon& icon, const QColor& colour) {
    QIcon painted;
    for (const int pixels : busySizes) {
        QPixmap pixmap = icon.pixmap(pixels, pixels);
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), colour);
        painter.end();
        painted.addPixmap(pixmap);
    }
    return painted;
}

}  // namespace

QIcon trayIcon(const QPalette& palette) {
    const bool dark = palette.color(QPalette::Window).lightness() < darkLightness;
    if (!dark) {
        return QIcon(colourIcon);
    }
    return tinted(QIcon(symbolicIcon), palette.color(QPalette::WindowText));
}

QIcon busyTrayIcon(const QPalette& palette, double fraction) {
    const QIcon base = trayIcon(palette);
    const int steps = static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * busyBadgeSteps));
    QIcon busy;
    for (const int pixels : busySizes) {
        busy.addPixmap(busyPixmap(base, pixels, steps));
    }
    return busy;
}

QString trayToolTip(const RunProgress& underway) {
    if (underway.total <= 0) {
        return programName;
    }
    if (underway.total == 1) {
        return QString("Converting") + QChar(0x2026);
    }
    const int current = std::min(underway.done + 1, underway.total);
    return QString("Converting %1 of %2").arg(current).arg(underway.total) + QChar(0x2026);
}

}  // namespace kelvo
