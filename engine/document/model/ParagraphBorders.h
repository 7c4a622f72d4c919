#pragma once

// The border box a paragraph draws around its text, kept in its block format: Qt draws a
// paragraph's shading (its background) but no border, so the printer draws these.

#include <QColor>
#include <QTextBlockFormat>
#include <optional>

namespace kelvo {

/// One side of a border box.
struct BorderLine {
    double width = 0;  ///< pixels (CSS, 96 to the inch)
    QColor colour = Qt::black;
    bool operator==(const BorderLine&) const = default;
};

struct ParagraphBorders {
    std::optional<BorderLine> top, left, bottom, right;
    double padding = 0;  ///< between the text and the lines, pixels

    bool empty() const { return !top && !left && !bottom && !right; }
    bool operator==(const ParagraphBorders&) const = default;

    /// Puts the box into `format`; an empty box takes one away.
    void setOn(QTextBlockFormat& format) const;
    /// The box `format` holds; empty when it has none.
    static ParagraphBorders of(const QTextBlockFormat& format);
};

}  // namespace kelvo
