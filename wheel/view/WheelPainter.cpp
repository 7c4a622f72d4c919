#include "WheelPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "SymbolNames.h"
#include "Wedge.h"
#include "WheelLayout.h"

namespace kelvo {

namespace {

constexpr QPointF centre{WheelLayout::canvasSize / 2, WheelLayout::canvasSize / 2};
const QRectF canvas{0, 0, WheelLayout::canvasSize, WheelLayout::canvasSize};
// The canvas with the room around it where the backdrop's shadow falls.
const QRectF shadowArea = canvas.adjusted(-WheelPainter::shadowRoom, -WheelPainter::shadowRoom,
                                          WheelPainter::shadowRoom, WheelPainter::shadowRoom);

constexpr double borderOpacity = 0.1;
constexpr double shadowOpacity = 0.45;
constexpr double shadowBlur = 16;
constexpr double shadowDrop = 6;

constexpr double highlightedFill = 0.94;
constexpr double innerFill = 0.11;
constexpr double outerFill = 0.075;
constexpr double innerLabelOpacity = 0.92;
constexpr double outerLabelOpacity = 0.78;
constexpr double busyGroupOpacity = 0.35;

constexpr double stackSpacing = 4;
constexpr double symbolSize = 13;
constexpr double innerLabelSize = 11.5;
constexpr double outerLabelSize = 9.5;
constexpr double labelSpacing = 0.8;
constexpr double innerStackWidth = 64;
constexpr double outerStackWidth = 78;
constexpr int labelLines = 2;
// Half the height a label's stack can reach: a symbol and two lines.
constexpr double labelReach = 40;

constexpr double hubWidth = 102;
constexpr double hubHeight = 108;
constexpr double warningSize = 15;
constexpr double failedTextSize = 9.5;
constexpr int failedLines = 4;
constexpr double busyTextSize = 9;
constexpr double busySpacing = 0.6;
constexpr double busyTextOpacity = 0.85;
constexpr double nameTextSize = 9.5;
constexpr double nameTextOpacity = 0.9;
constexpr double thumbBox = 58;
constexpr double thumbRadius = 5;
constexpr double thumbShadowOpacity = 0.5;
constexpr double thumbShadowBlur = 4;
constexpr double thumbShadowDrop = 2;
// The progress ring lies just inside the hub's edge; the text inside it keeps clear of it.
constexpr double ringInset = 5;
constexpr double ringWidth = 3;
constexpr double ringTrackOpacity = 0.16;
constexpr double ringOpacity = 0.92;
constexpr int waitingArcDegrees = 70;
constexpr double busyTextWidth = 96;
constexpr double cancelDisc = 24;
constexpr double cancelSize = 16;
constexpr double cancelDiscOpacity = 0.14;
constexpr const char* cancellingText = QT_TRANSLATE_NOOP("Kelvo", "CANCELLING");

constexpr double appearFrom = 0.86;
// The appear spring overshoots its rest by about 2%, so the wheel grows a little beyond its
// size at rest.
constexpr double largestScale = 1 + (1 - appearFrom) * 0.02;
static_assert((WheelLayout::outerOuter + WheelLayout::backdropMargin + shadowBlur + shadowDrop) *
                      largestScale <=
                  WheelLayout::canvasSize / 2 + WheelPainter::shadowRoom,
              "the backdrop's shadow fits the room around the canvas");

// The dark grey of the opaque backdrop (sRGB level 0.1).
const QColor opaqueGrey{26, 26, 26};

// The system orange of the dark appearance.
const QColor warningOrange{255, 159, 10};

QColor white(double opacity) {
    QColor colour(Qt::white);
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

double lerp(double from, double to, double amount) {
    return from + (to - from) * amount;
}

/// Points for one canvas unit on the painter's device: sizes here are canvas units, so that
/// text keeps its size against the wedges whatever the screen's DPI.
double pointsPerUnit(const QPainter& painter) {
    return 72.0 / painter.device()->logicalDpiY();
}

/// A font `pixels` canvas units high.
QFont fontOfPixels(const QPainter& painter, double pixels, QFont::Weight weight,
                   double spacing = 0) {
    QFont font;
    font.setPointSizeF(pixels * pointsPerUnit(painter));
    font.setWeight(weight);
    if (spacing > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

QFont symbolFont(const QPainter& painter, double pixels) {
    QFont font(symbolFontFamily);
    font.setPointSizeF(pixels * pointsPerUnit(painter));
    return font;
}

/// Lines of `text` wrapped at word boundaries within `width`; the last allowed line is
/// shortened at its end when more would follow.
QStringList wrapped(const QString& text, const QFont& font, double width, int maxLines) {
    const QFontMetricsF metrics(font);
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    int word = 0;
    for (; word < words.size(); ++word) {
        const QString candidate = line.isEmpty() ? words[word] : line + ' ' + words[word];
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            continue;
        }
        lines << line;
        line = words[word];
        if (lines.size() == maxLines - 1) {
            break;
        }
    }
    for (++word; word < words.size() && lines.size() == maxLines - 1; ++word) {
        line += ' ' + words[word];
    }
    if (!line.isEmpty()) {
        lines << line;
    }
    for (QString& each : lines) {
        each = metrics.elidedText(each, Qt::ElideRight, width);
    }
    return lines;
}

/// Draws lines of text centred on `x`, from `top`; returns the height used.
double drawLines(QPainter& painter, const QStringList& lines, const QFont& font, double x,
                 double top, double width) {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    double y = top;
    for (const QString& line : lines) {
        painter.drawText(QRectF(x - width / 2, y, width, metrics.height()), Qt::AlignCenter, line);
        y += metrics.height();
    }
    return y - top;
}

double heightOf(const QStringList& lines, const QFont& font) {
    return static_cast<double>(lines.size()) * QFontMetricsF(font).height();
}

void drawSymbol(QPainter& painter, const QString& icon, const QFont& font, QPointF middleTop,
                double size) {
    painter.setFont(font);
    painter.drawText(QRectF(middleTop.x() - size, middleTop.y(), size * 2, size), Qt::AlignCenter,
                     icon);
}

// The area around the backdrop's disc, where its shadow falls; made once per radius.
const QPainterPath& outsideOfDisc(double radius) {
    static std::map<double, QPainterPath> made;
    auto found = made.find(radius);
    if (found == made.end()) {
        QPainterPath outside;
        outside.addRect(shadowArea);
        QPainterPath disc;
        disc.addEllipse(centre, radius, radius);
        found = made.emplace(radius, outside.subtracted(disc)).first;
    }
    return found->second;
}

void paintBackdrop(QPainter& painter, const WheelLayout& layout, const WheelBackdrop& look) {
    const double radius = layout.backdropDiameter() / 2;
    if (look.alpha >= 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(opaqueGrey);
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(white(borderOpacity), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
        return;
    }
    // A soft shadow: the disc's edge fades out over the blur radius, dropped a little.
    QRadialGradient shadow(centre + QPointF(0, shadowDrop), radius + shadowBlur);
    const double solid = (radius - shadowBlur) / (radius + shadowBlur);
    shadow.setColorAt(0, QColor(0, 0, 0, static_cast<int>(255 * shadowOpacity)));
    shadow.setColorAt(solid, QColor(0, 0, 0, static_cast<int>(255 * shadowOpacity)));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillPath(outsideOfDisc(radius), shadow);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, static_cast<int>(std::lround(255 * look.alpha))));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(white(borderOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
}

/// The painted area of a wedge: its outline filled, and stroked `corner` wide when the ring has
/// neighbours, as one shape so that fill and stroke never add up.
QPainterPath wedgeAreaOf(const WheelLayout& layout, int ring, int index) {
    const Wedge wedge = Wedge::of(layout, ring, index, WheelPainter::corner);
    const QPainterPath outline = wedge.path(canvas);
    if (layout.count(ring) < 2) {
        return outline;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(WheelPainter::corner);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath area = outline.united(stroker.createStroke(outline));
    return area;
}

// Path unions are slow and the shapes depend only on the ring sizes, so each is made once
// (painting happens on the main thread only).
const QPainterPath& wedgeArea(const WheelLayout& layout, int ring, int index) {
    static std::map<std::tuple<int, int, int, int>, QPainterPath> made;
    const auto key = std::tuple(layout.count(0), layout.count(1), ring, index);
    auto found = made.find(key);
    if (found == made.end()) {
        found = made.emplace(key, wedgeAreaOf(layout, ring, index)).first;
    }
    return found->second;
}

void paintOption(QPainter& painter, const WheelScene& scene, const WheelLayout& layout,
                 const ConvertOption& option, int ring, int index) {
    const auto level = scene.highlight.find(option.id);
    // A run in progress shows no highlight.
    const double lit = scene.busy || level == scene.highlight.end() ? 0 : level->second;
    painter.save();
    painter.setOpacity(painter.opacity() * (scene.busy ? busyGroupOpacity : 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(lerp(ring == 0 ? innerFill : outerFill, highlightedFill, lit)));
    painter.drawPath(wedgeArea(layout, ring, index));

    const double width = ring == 0 ? innerStackWidth : outerStackWidth;
    const double angle =
        WheelLayout::centreAngle(index, layout.count(ring)) * std::numbers::pi / 180;
    const QPointF anchor =
        centre + QPointF(std::cos(angle), std::sin(angle)) * layout.labelRadius(ring);
    // A repaint of the hub alone (the progress) skips the labels it does not reach: laying
    // them out is most of a frame's time.
    const QRectF labelBox(anchor.x() - width / 2, anchor.y() - labelReach, width, 2 * labelReach);
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(labelBox)) {
        painter.restore();
        return;
    }

    const double idleOpacity = option.ring == 0 ? innerLabelOpacity : outerLabelOpacity;
    QColor ink = white(idleOpacity);
    ink.setRgbF(static_cast<float>(1 - lit), static_cast<float>(1 - lit),
                static_cast<float>(1 - lit), static_cast<float>(lerp(idleOpacity, 1, lit)));
    painter.setPen(ink);

    const QFont font = fontOfPixels(painter, ring == 0 ? innerLabelSize : outerLabelSize,
                                    QFont::DemiBold, labelSpacing);
    const QStringList lines =
        wrapped(QCoreApplication::translate("Kelvo", option.label.c_str()).toUpper(), font, width,
                labelLines);
    const QString icon = option.symbol ? materialIconName(*option.symbol) : QString();
    const double iconHeight = icon.isEmpty() ? 0 : symbolSize + stackSpacing;
    const double height = iconHeight + heightOf(lines, font);
    double top = anchor.y() - height / 2;
    if (!icon.isEmpty()) {
        drawSymbol(painter, icon, symbolFont(painter, symbolSize), {anchor.x(), top}, symbolSize);
        top += iconHeight;
    }
    drawLines(painter, lines, font, anchor.x(), top, width);
    painter.restore();
}

/// The ring around the hub's edge: the share done from the top, clockwise; a short arc going
/// round while the run has told nothing yet.
void paintProgressRing(QPainter& painter, const RunProgress& progress, double turn) {
    const double radius = WheelLayout::hubRadius - ringInset;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(white(ringTrackOpacity), ringWidth));
    painter.drawEllipse(box);
    painter.setPen(QPen(white(ringOpacity), ringWidth, Qt::SolidLine, Qt::RoundCap));
    constexpr int top = 90 * 16;  // Qt's arcs: sixteenths of a degree, counter-clockwise
    if (progress.fraction > 0) {
        painter.drawArc(box, top, -static_cast<int>(std::lround(progress.fraction * 360 * 16)));
    } else {
        painter.drawArc(box, top - static_cast<int>(std::lround(turn * 360 * 16)),
                        -waitingArcDegrees * 16);
    }
    painter.restore();
}

/// The cancel mark: a cross in a faint disc.
void paintCancelMark(QPainter& painter, QPointF middleTop) {
    const QPointF middle = middleTop + QPointF(0, cancelDisc / 2);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(cancelDiscOpacity));
    painter.drawEllipse(middle, cancelDisc / 2, cancelDisc / 2);
    painter.setPen(white(busyTextOpacity));
    drawSymbol(painter, materialIconName("xmark"), symbolFont(painter, cancelSize),
               {middle.x(), middle.y() - cancelSize / 2}, cancelSize);
    painter.restore();
}

/// The line under the label: "n / total" for several files, the percentage for one.
QString progressLine(const RunProgress& progress) {
    if (progress.total > 1) {
        return QString("%1 / %2").arg(progress.done).arg(progress.total);
    }
    if (progress.fraction > 0) {
        return QString("%1%").arg(static_cast<int>(std::floor(progress.fraction * 100)));
    }
    return {};
}

void paintThumb(QPainter& painter, const QImage& thumb, QPointF middleTop) {
    QSizeF size = thumb.size();
    size.scale(thumbBox, thumbBox, Qt::KeepAspectRatio);
    const QRectF box(middleTop.x() - thumbBox / 2, middleTop.y(), thumbBox, thumbBox);
    QRectF picture(QPointF(), size);
    picture.moveCenter(box.center());

    // The shadow of the picture: a few widening, fainter rounded rectangles.
    painter.setPen(Qt::NoPen);
    const int steps = static_cast<int>(thumbShadowBlur);
    for (int step = steps; step >= 1; --step) {
        painter.setBrush(QColor(0, 0, 0, static_cast<int>(255 * thumbShadowOpacity / (steps + 1))));
        painter.drawRoundedRect(
            picture.translated(0, thumbShadowDrop).adjusted(-step, -step, step, step),
            thumbRadius + step, thumbRadius + step);
    }
    QPainterPath rounded;
    rounded.addRoundedRect(picture, thumbRadius, thumbRadius);
    painter.save();
    painter.setClipPath(rounded);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, thumb);
    painter.restore();
}

void paintHub(QPainter& painter, const WheelScene& scene) {
    painter.save();
    if (scene.failed) {
        const QFont font = fontOfPixels(painter, failedTextSize, QFont::Medium);
        const QStringList lines = wrapped(*scene.failed, font, hubWidth, failedLines);
        const double height = warningSize + stackSpacing + heightOf(lines, font);
        double top = centre.y() - height / 2;
        painter.setPen(warningOrange);
        drawSymbol(painter, materialIconName("exclamationmark.triangle.fill"),
                   symbolFont(painter, warningSize), {centre.x(), top}, warningSize);
        top += warningSize + stackSpacing;
        painter.setPen(Qt::white);
        drawLines(painter, lines, font, centre.x(), top, hubWidth);
    } else if (scene.busy) {
        paintProgressRing(painter, scene.progress, scene.spinnerTurn);
        const QFont font = fontOfPixels(painter, busyTextSize, QFont::DemiBold, busySpacing);
        const QFontMetricsF metrics(font);
        const QString title = scene.cancelling
                                  ? QCoreApplication::translate("Kelvo", cancellingText)
                                  : scene.busy->toUpper();
        QStringList lines{
            metrics.elidedText(title + QChar(0x2026), Qt::ElideMiddle, busyTextWidth)};
        if (const QString line = progressLine(scene.progress); !line.isEmpty()) {
            lines << line;
        }
        // The mark's place stays when it goes, so that the text does not jump.
        const double markHeight = cancelDisc + stackSpacing;
        double top = centre.y() - (markHeight + heightOf(lines, font)) / 2;
        if (!scene.cancelling) {
            paintCancelMark(painter, {centre.x(), top});
        }
        top += markHeight;
        painter.setPen(white(busyTextOpacity));
        drawLines(painter, lines, font, centre.x(), top, busyTextWidth);
    } else {
        const QFont font = fontOfPixels(painter, nameTextSize, QFont::Medium);
        const QFontMetricsF metrics(font);
        const QString text = metrics.elidedText(scene.caption(), Qt::ElideMiddle, hubWidth);
        const bool hasThumb = !scene.thumb.isNull();
        const double height = (hasThumb ? thumbBox + stackSpacing : 0) + metrics.height();
        double top = centre.y() - height / 2;
        if (hasThumb) {
            paintThumb(painter, scene.thumb, {centre.x(), top});
            top += thumbBox + stackSpacing;
        }
        painter.setPen(white(nameTextOpacity));
        drawLines(painter, {text}, font, centre.x(), top, hubWidth);
    }
    painter.restore();
}

}  // namespace

void WheelPainter::paint(QPainter& painter, const WheelScene& scene) {
    const WheelLayout layout{static_cast<int>(scene.formats.size()),
                             static_cast<int>(scene.actions.size())};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = lerp(appearFrom, 1, scene.appear);
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    painter.setOpacity(std::clamp(scene.appear, 0.0, 1.0));

    paintBackdrop(painter, layout, scene.backdrop);
    for (int i = 0; i < static_cast<int>(scene.formats.size()); ++i) {
        paintOption(painter, scene, layout, scene.formats[i], 0, i);
    }
    for (int i = 0; i < static_cast<int>(scene.actions.size()); ++i) {
        paintOption(painter, scene, layout, scene.actions[i], 1, i);
    }
    paintHub(painter, scene);
    painter.restore();
}

}  // namespace kelvo
