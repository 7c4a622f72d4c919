#pragma once

// The paragraph properties (w:pPr) a Word style or paragraph states, each one optional, so
// that a paragraph's look is its styles' looks laid over each other, then its own.

#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextOption>
#include <optional>

#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/ParagraphBorders.h"

namespace kelvo {

struct DocxParagraphLook {
    // Lengths in pixels.
    std::optional<double> spaceBefore;
    std::optional<double> spaceAfter;
    std::optional<double> leftIndent;
    std::optional<double> rightIndent;
    std::optional<double> firstLineIndent;  ///< negative for a hanging indent
    /// Line spacing: a percentage for "auto", pixels for "exact" and "atLeast".
    std::optional<double> lineHeight;
    std::optional<QTextBlockFormat::LineHeightTypes> lineHeightType;
    std::optional<Qt::Alignment> alignment;
    std::optional<bool> pageBreakBefore;
    std::optional<bool> rightToLeft;
    /// No space between this paragraph and its neighbours of the same style.
    std::optional<bool> contextualSpacing;
    std::optional<QList<QTextOption::Tab>> tabs;
    std::optional<QString> numId;  ///< "0" takes a style's list away
    std::optional<int> numLevel;
    std::optional<ParagraphBorders> borders;  ///< w:pBdr
    std::optional<QColor> shading;            ///< w:shd; an invalid colour for none

    /// This look with every property that `over` states replaced by its value.
    DocxParagraphLook overlaidWith(const DocxParagraphLook& over) const;

    /// The look as a block format (heading level and lists aside); without the left and
    /// first-line indents when `inList`, whose indentation comes from its level.
    QTextBlockFormat blockFormat(bool inList) const;
};

/// Reads the paragraph property the reader stands on into `look`, when it is one (w:spacing,
/// w:ind, w:jc, w:pageBreakBefore, w:bidi, w:tabs, w:numPr's w:numId and w:ilvl, w:pBdr with
/// its sides, w:shd); false for
/// any other element.
bool readParagraphProperty(SafeXmlReader& reader, DocxParagraphLook& look);

}  // namespace kelvo
