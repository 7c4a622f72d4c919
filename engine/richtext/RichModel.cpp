#include "RichModel.h"

#include <QFont>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace kelvo {

namespace {

QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

/// The point size of a run sized relative to the document (HTML's and Markdown's headings),
/// by the factors Qt's text layout applies; 0 when it has no relative size either.
double relativePointSize(const QTextCharFormat& format, double basePointSize) {
    if (!format.hasProperty(QTextFormat::FontSizeAdjustment)) {
        return 0;
    }
    static constexpr double factors[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    const int adjustment = std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment), -2, 4);
    return adjustment == 0 ? 0 : basePointSize * factors[adjustment + 2];
}

RichRun runOf(const QString& text, const QTextCharFormat& format, double basePointSize) {
    RichRun run;
    run.text = text;
    run.family = familyOf(format);
    run.pointSize = format.hasProperty(QTextFormat::FontPointSize)
                        ? format.fontPointSize()
                        : relativePointSize(format, basePointSize);
    run.bold =
        format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
    run.italic = format.fontItalic();
    run.underline = format.fontUnderline();
    run.strikeOut = format.fontStrikeOut();
    run.fixedPitch = format.fontFixedPitch() || (format.hasProperty(QTextFormat::FontStyleHint) &&
                                                 format.fontStyleHint() == QFont::Monospace);
    if (run.fixedPitch && run.family.isEmpty()) {
        run.family = QString::fromLatin1(monospaceFamily);
    }
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush) {
        run.colour = format.foreground().color();
    }
    if (format.isAnchor()) {
        run.href = format.anchorHref();
    }
    run.superscript = format.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    run.subscript = format.verticalAlignment() == QTextCharFormat::AlignSubScript;
    return run;
}

QString listMarkerOf(const QTextBlock& block) {
    QTextList* list = block.textList();
    if (!list) {
        return {};
    }
    const QTextListFormat::Style style = list->format().style();
    if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
        style == QTextListFormat::ListSquare) {
        return QStringLiteral("• ");
    }
    return list->itemText(block) + u' ';
}

RichParagraph paragraphOf(const QTextBlock& block, double basePointSize) {
    RichParagraph paragraph;
    const QTextBlockFormat format = block.blockFormat();
    paragraph.headingLevel = format.headingLevel();
    paragraph.alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Block margins count as points, the unit Qt prints them in.
    paragraph.spaceBeforeTwips = std::clamp(qRound(format.topMargin() * 20), 0, 31680);
    paragraph.spaceAfterTwips = std::clamp(qRound(format.bottomMargin() * 20), 0, 31680);
    const QString marker = listMarkerOf(block);
    bool markerPending = !marker.isEmpty();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.isValid()) {
            continue;
        }
        if (markerPending) {
            paragraph.runs.push_back(runOf(marker, piece.charFormat(), basePointSize));
            paragraph.runs.back().href.clear();
            markerPending = false;
        }
        QString text = piece.text();
        // An embedded object (an image) has no text to carry.
        text.remove(QChar::ObjectReplacementCharacter);
        if (!text.isEmpty()) {
            paragraph.runs.push_back(runOf(text, piece.charFormat(), basePointSize));
        }
    }
    if (markerPending) {
        paragraph.runs.push_back(runOf(marker, block.charFormat(), basePointSize));
    }
    return paragraph;
}

// Frames nest only as deep as the reader allowed; the bound keeps the stack safe regardless.
constexpr int maxFrameDepth = 16;

void appendParagraphs(QTextFrame* frame, std::vector<RichParagraph>& into, double basePointSize,
                      int depth = 0) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (depth < maxFrameDepth) {
                appendParagraphs(child, into, basePointSize, depth + 1);
            }
        } else if (it.currentBlock().isValid()) {
            into.push_back(paragraphOf(it.currentBlock(), basePointSize));
        }
    }
}

RichTable tableOf(QTextTable* table, double basePointSize) {
    RichTable result;
    result.columns = table->columns();
    for (int row = 0; row < table->rows(); ++row) {
        std::vector<std::vector<RichParagraph>> cells;
        for (int column = 0; column < table->columns(); ++column) {
            std::vector<RichParagraph> paragraphs;
            const QTextTableCell cell = table->cellAt(row, column);
            // A spanned cell is written once, where it starts; the others stay empty.
            if (cell.row() == row && cell.column() == column) {
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame* child = it.currentFrame()) {
                        appendParagraphs(child, paragraphs, basePointSize);
                    } else if (it.currentBlock().isValid()) {
                        paragraphs.push_back(paragraphOf(it.currentBlock(), basePointSize));
                    }
                }
            }
            cells.push_back(std::move(paragraphs));
        }
        result.rows.push_back(std::move(cells));
    }
    return result;
}

void appendBlocks(QTextFrame* frame, RichModel& model, int depth) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                model.blocks.push_back({std::nullopt, tableOf(table, model.defaultPointSize)});
            } else if (depth < maxFrameDepth) {
                appendBlocks(child, model, depth + 1);
            } else {
                std::vector<RichParagraph> flat;
                appendParagraphs(child, flat, model.defaultPointSize);
                for (RichParagraph& paragraph : flat) {
                    model.blocks.push_back({std::move(paragraph), std::nullopt});
                }
            }
        } else if (it.currentBlock().isValid()) {
            model.blocks.push_back(
                {paragraphOf(it.currentBlock(), model.defaultPointSize), std::nullopt});
        }
    }
}

}  // namespace

RichModel richModelOf(const QTextDocument& text) {
    RichModel model;
    // Only a default the document states is written; Qt's own fallback font is no choice
    // of the author's.
    const QFont font = text.defaultFont();
    if (font.resolveMask() & QFont::FamilyResolved) {
        model.defaultFamily = font.family();
    }
    if ((font.resolveMask() & QFont::SizeResolved) && font.pointSizeF() > 0) {
        model.defaultPointSize = font.pointSizeF();
    }
    appendBlocks(text.rootFrame(), model, 0);
    return model;
}

}  // namespace kelvo
