/*
 * Converts a border box to and from custom properties of a paragraph's block format. setOn writes
 * a pen for each side that has a line and `of` rebuilds the lines from those pens, so both must
 * pair the same property with the same side.
 */
#include "ParagraphBorders.h"

#include <QPen>
#include <array>

namespace kelvo {

namespace {

// A QPen a side: its width and colour.
constexpr int topSide = QTextFormat::UserProperty + 0x4F01;
constexpr int leftSide = QTextFormat::UserProperty + 0x4F02;
constexpr int bottomSide = QTextFormat::UserProperty + 0x4F03;
constexpr int rightSide = QTextFormat::UserProperty + 0x4F04;
constexpr int paddingProperty = QTextFormat::UserProperty + 0x4F05;  // double, pixels

}  // namespace

void ParagraphBorders::setOn(QTextBlockFormat& format) const {
    const std::array<std::pair<int, const std::optional<BorderLine>*>, 4> sides = {
        {{topSide, &top}, {leftSide, &left}, {bottomSide, &bottom}, {rightSide, &right}}};
    for (const auto& [property, side] : sides) {
        if (*side) {
            format.setProperty(property, QPen((*side)->colour, (*side)->width));
        } else {
            // Clears what an earlier box left here, since `of` takes the mere presence of the
            // property as a line.
            format.clearProperty(property);
        }
    }
    if (empty()) {
        // Padding without lines is dropped: an empty box with padding 5 reads back with padding 0.
        format.clearProperty(paddingProperty);
    } else {
        format.setProperty(paddingProperty, padding);
    }
}

ParagraphBorders ParagraphBorders::of(const QTextBlockFormat& format) {
    ParagraphBorders borders;
    const std::array<std::pair<int, std::optional<BorderLine>*>, 4> sides = {
        {{topSide, &borders.top},
         {leftSide, &borders.left},
         {bottomSide, &borders.bottom},
         {rightSide, &borders.right}}};
    for (const auto& [property, side] : sides) {
        if (format.hasProperty(property)) {
            const QPen pen = format.penProperty(property);
            *side = BorderLine{pen.widthF(), pen.color()};
        }
    }
    // Gives 0 when the property is missing, the same as the default padding.
    borders.padding = format.doubleProperty(paddingProperty);
    return borders;
}

}  // namespace kelvo
