/*
 * Turns a styled QTextDocument into plain values that no longer depend on it: a list of blocks,
 * each a paragraph of runs or a table of cells. The walk starts at the root frame and follows the
 * frame tree in document order; every paragraph, in a cell or outside, is made by the same code,
 * and every run goes through runOf. One builder serves the whole document, because list numbers
 * are given out as lists are met. Footnotes are gathered last, from the finished blocks, since a
 * note needs the mark found in the text that cites it. Turning a picture into a file to store is
 * separate and needs only the picture.
 */
#include "RichModel.h"

#include <QBuffer>
#include <QFont>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <map>

#include "ListNumbering.h"
#include "NoteMarks.h"
#include "OfficeUnits.h"
#include "PageFrame.h"
#include "PageSetup.h"
#include "Pictures.h"
#include "QtLengths.h"

namespace kelvo {

namespace {

QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    // Only the first family of a fallback list is kept.
    return families.isEmpty() ? QString() : families.front();
}

/// The point size of a run sized relative to the document (HTML's and Markdown's headings),
/// by the factors Qt's text layout applies; 0 when it has no relative size either.
double relativePointSize(const QTextCharFormat& format, double basePointSize) {
    if (!format.hasProperty(QTextFormat::FontSizeAdjustment)) {
        return 0;
    }
    static constexpr double factors[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    // The clamp keeps the index within the seven factors. An adjustment of 3 on a 12 point
    // document picks factors[5], 2.0, and gives 24 points.
    const int adjustment = std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment), -2, 4);
    // No adjustment gives 0 rather than the base size, so the run goes on following the document's
    // size.
    return adjustment == 0 ? 0 : basePointSize * factors[adjustment + 2];
}

RichRun runOf(const QString& text, const QTextCharFormat& format, double basePointSize) {
    RichRun run;
    run.text = text;
    run.family = familyOf(format);
    // A stated point size wins over a relative one; 0 is left when the format has neither.
    run.pointSize = format.hasProperty(QTextFormat::FontPointSize)
                        ? format.fontPointSize()
                        : relativePointSize(format, basePointSize);
    // DemiBold is the threshold, so a Medium weight stays regular.
    run.bold =
        format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
    run.italic = format.fontItalic();
    run.underline = format.fontUnderline();
    run.strikeOut = format.fontStrikeOut();
    run.fixedPitch = format.fontFixedPitch() || (format.hasProperty(QTextFormat::FontStyleHint) &&
                                                 format.fontStyleHint() == QFont::Monospace);
    // A fixed-pitch run that names its own family keeps it; only a nameless one gets the common
    // fallback.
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
    // A format without this property gives an invalid QVariant, whose toInt is 0: the run cites no
    // note.
    run.footnote = format.property(NoteMarks::reference).toInt();
    return run;
}

QString listMarkerOf(const QTextBlock& block) {
    QTextList* list = block.textList();
    if (!list) {
        return {};
    }
    // A marker found through the block's own format comes before anything Qt would count for the
    // list.
    if (const QString counted = ListMarkers::markerOf(block.blockFormat()); !counted.isEmpty()) {
        return counted + u' ';
    }
    const QTextListFormat::Style style = list->format().style();
    if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
        style == QTextListFormat::ListSquare) {
        // All three bullet shapes become the same sign in the text; the shape itself stays in
        // RichListItem::style.
        return QStringLiteral("• ");
    }
    return list->itemText(block) + u' ';
}

// A length of styled text, in pixels, in twips within what Word allows.
int twipsOf(double pixels) {
    // 20 pixels make 300 twips, which is 15 points. The range reaches equally far below zero, so a
    // hanging first line survives; callers that cannot use a negative length raise it to 0
    // themselves.
    return std::clamp(qRound(QtLengths::twipsOfPixels(pixels)), -OfficeUnits::maxTwips,
                      OfficeUnits::maxTwips);
}

RichPicture pictureOf(const QTextDocument& text, const QTextImageFormat& format) {
    RichPicture picture;
    picture.image = Pictures::imageOf(text, format.name());
    picture.bytes = Pictures::originalBytes(text, format.name());
    if (!picture.bytes.isEmpty()) {
        // Pictures::originalBytes hands out nothing but PNG or JPEG, so whatever lacks the PNG
        // signature is JPEG.
        picture.bytesFormat =
            picture.bytes.startsWith("\x89PNG") ? QByteArray("png") : QByteArray("jpeg");
    }
    picture.points = Pictures::pointsOf(text, format);
    // Empty for an ordinary picture, whose format does not carry this property.
    picture.standInFor = format.stringProperty(Pictures::standInDescription);
    return picture;
}

/// Builds the model, numbering the document's lists as it meets them.
class ModelBuilder {
  public:
    explicit ModelBuilder(const QTextDocument& text, double basePointSize)
        : text_(text), basePointSize_(basePointSize) {}

    RichParagraph paragraphOf(const QTextBlock& block);
    void appendParagraphs(QTextFrame* frame, std::vector<RichParagraph>& into, int depth = 0);
    RichTable tableOf(QTextTable* table);
    void appendBlocks(QTextFrame* frame, RichModel& model, int depth);

  private:
    std::optional<RichListItem> listItemOf(const QTextBlock& block);

    // Held by reference, so the document must outlive the builder.
    const QTextDocument& text_;
    double basePointSize_;
    // The number of each list met so far. The pointers serve only as identities; sharing the map
    // over the whole walk gives items of one list the same number wherever they stand.
    std::map<const QTextList*, int> lists_;
};

std::optional<RichListItem> ModelBuilder::listItemOf(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) {
        return std::nullopt;
    }
    const QTextListFormat format = list->format();
    RichListItem item;
    // emplace leaves a known list's entry alone and returns it. The first list gets 0, the next
    // one 1, and an item of the first met again later still gets 0.
    item.list = lists_.emplace(list, static_cast<int>(lists_.size())).first->second;
    // Qt counts indents from 1, levels here count from 0: indent 1 is level 0, and anything from
    // indent 9 up is level 8.
    item.level = std::clamp(format.indent() - 1, 0, 8);
    item.style = format.style();
    item.numberPrefix = format.numberPrefix();
    // Qt shows a full stop when the format states no suffix, while a suffix stated as empty must
    // stay empty; hasProperty tells the two apart.
    item.numberSuffix = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                                          : QStringLiteral(".");
    return item;
}

RichParagraph ModelBuilder::paragraphOf(const QTextBlock& block) {
    RichParagraph paragraph;
    const QTextBlockFormat format = block.blockFormat();
    paragraph.headingLevel = format.headingLevel();
    paragraph.alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    paragraph.spaceBeforeTwips = std::max(twipsOf(format.topMargin()), 0);
    paragraph.spaceAfterTwips = std::max(twipsOf(format.bottomMargin()), 0);
    paragraph.leftIndentTwips = std::max(twipsOf(format.leftMargin()), 0);
    paragraph.rightIndentTwips = std::max(twipsOf(format.rightMargin()), 0);
    // The one indent that may be negative, for a first line that hangs to the left of the others.
    paragraph.firstLineIndentTwips = twipsOf(format.textIndent());
    paragraph.lineHeightType =
        static_cast<QTextBlockFormat::LineHeightTypes>(format.lineHeightType());
    if (paragraph.lineHeightType == QTextBlockFormat::ProportionalHeight) {
        // A percentage, not a length, so it is not converted: 150 stays 150, for one and a half
        // lines.
        paragraph.lineHeight = std::clamp(qRound(format.lineHeight()), 10, 1000);
    } else if (paragraph.lineHeightType == QTextBlockFormat::FixedHeight ||
               paragraph.lineHeightType == QTextBlockFormat::MinimumHeight) {
        // Kept at 1 twip or more, because 0 stands for single spacing.
        paragraph.lineHeight = std::max(twipsOf(format.lineHeight()), 1);
    } else {
        // Any other kind of line height is written as single, with lineHeight left at its 0.
        paragraph.lineHeightType = QTextBlockFormat::SingleHeight;
    }
    paragraph.pageBreakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    paragraph.rightToLeft = format.layoutDirection() == Qt::RightToLeft;
    paragraph.list = listItemOf(block);
    paragraph.footnote = format.property(NoteMarks::footnote).toInt();
    const QString marker = listMarkerOf(block);
    // The marker waits for the first piece of text so that it can take on that piece's font and
    // colour.
    bool markerPending = !marker.isEmpty();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.isValid()) {
            continue;
        }
        if (markerPending) {
            paragraph.runs.push_back(runOf(marker, piece.charFormat(), basePointSize_));
            // An item that opens with a link must not have its marker become part of the link.
            paragraph.runs.back().href.clear();
            markerPending = false;
        }
        if (piece.charFormat().isImageFormat()) {
            // One fragment holds every picture in a row that has the same format.
            const RichPicture picture = pictureOf(text_, piece.charFormat().toImageFormat());
            // Each picture takes one character, so the fragment's length is the number of pictures
            // in it. The picture is looked up once and shared by their runs; one without an image
            // gives no run.
            for (int each = 0; each < piece.length(); ++each) {
                if (!picture.image.isNull()) {
                    paragraph.runs.push_back(runOf({}, piece.charFormat(), basePointSize_));
                    paragraph.runs.back().picture = picture;
                }
            }
            continue;
        }
        QString text = piece.text();
        // Any other embedded object has no text to carry.
        text.remove(QChar::ObjectReplacementCharacter);
        if (!text.isEmpty()) {
            paragraph.runs.push_back(runOf(text, piece.charFormat(), basePointSize_));
        }
    }
    // An item without any text never reached the loop's marker step; its marker takes the block's
    // own character format instead.
    if (markerPending) {
        paragraph.runs.push_back(runOf(marker, block.charFormat(), basePointSize_));
    }
    return paragraph;
}

// Frames nest only as deep as the reader allowed; the bound keeps the stack safe regardless.
constexpr int maxFrameDepth = 16;

// Flattens a frame into paragraphs in document order. Tables get no special treatment, so their
// cells' text comes out as a plain sequence; this is how a table inside a cell is carried.
void ModelBuilder::appendParagraphs(QTextFrame* frame, std::vector<RichParagraph>& into,
                                    int depth) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (depth < maxFrameDepth) {
                appendParagraphs(child, into, depth + 1);
            }
        } else if (it.currentBlock().isValid()) {
            into.push_back(paragraphOf(it.currentBlock()));
        }
    }
}

double pointsOfLength(const QTextLength& length, double columnPoints) {
    switch (length.type()) {
        case QTextLength::FixedLength:
            // A fixed length is in pixels: 96 of them are 72 points. A percentage is of the text
            // column, so 25 of a 468 point column gives 117, and a variable length gives 0,
            // meaning not fixed.
            return length.rawValue() / QtLengths::pixelsPerPoint;
        case QTextLength::PercentageLength:
            return length.rawValue() * columnPoints / 100;
        default:
            return 0;
    }
}

RichTable ModelBuilder::tableOf(QTextTable* table) {
    RichTable result;
    result.columns = table->columns();
    const QTextTableFormat format = table->format();
    const std::optional<QSizeF> paper = pageFrameOf(text_).paper;
    const std::optional<QMarginsF> margins = pageFrameOf(text_).margins;
    // Percentage widths need a text column to refer to: the paper less its side margins when the
    // document states both, otherwise the page setup's width.
    const double column = paper && margins ? paper->width() - margins->left() - margins->right()
                                           : PageSetup::columnWidth;
    for (const QTextLength& width : format.columnWidthConstraints()) {
        result.columnWidths.push_back(pointsOfLength(width, column));
    }
    // The format may state fewer or more widths than there are columns. Resizing pads with 0, for
    // not fixed, or drops the surplus, so that there is one entry for each column.
    result.columnWidths.resize(static_cast<std::size_t>(result.columns), 0);
    result.headerRows = std::clamp(format.headerRowCount(), 0, table->rows());
    if (format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None) {
        result.borderWidth = format.border() / QtLengths::pixelsPerPoint;
        result.borderColour = format.borderBrush().style() == Qt::NoBrush
                                  ? QColor(Qt::black)
                                  : format.borderBrush().color();
    }
    for (int row = 0; row < table->rows(); ++row) {
        std::vector<RichCell> cells;
        for (int column = 0; column < table->columns(); ++column) {
            RichCell cell;
            const QTextTableCell at = table->cellAt(row, column);
            cell.row = at.row();
            // For a place under a span, cellAt returns the spanning cell with its starting
            // position. If the cell at row 0, column 0 spans two columns, asking for column 1
            // gives column 0 back, and the mismatch marks the place as covered. An entry is still
            // added, so every row keeps its full number of cells.
            cell.column = at.column();
            // A spanned cell is written once, where it starts; the others are covered.
            if (cell.row != row || cell.column != column) {
                cell.rowSpan = 0;
                cells.push_back(std::move(cell));
                continue;
            }
            cell.rowSpan = at.rowSpan();
            cell.columnSpan = at.columnSpan();
            const QTextTableCellFormat look = at.format().toTableCellFormat();
            if (look.background().style() != Qt::NoBrush) {
                cell.background = look.background().color();
            }
            // A table without lines of its own takes them from the first cell, row by row, that
            // has a top border. The width is then no longer 0, so later cells do not change it.
            if (result.borderWidth == 0 && look.topBorder() > 0 &&
                look.topBorderStyle() != QTextFrameFormat::BorderStyle_None) {
                result.borderWidth = look.topBorder() / QtLengths::pixelsPerPoint;
                result.borderColour = look.topBorderBrush().style() == Qt::NoBrush
                                          ? QColor(Qt::black)
                                          : look.topBorderBrush().color();
            }
            for (auto it = at.begin(); !it.atEnd(); ++it) {
                if (QTextFrame* child = it.currentFrame()) {
                    appendParagraphs(child, cell.paragraphs);
                } else if (it.currentBlock().isValid()) {
                    cell.paragraphs.push_back(paragraphOf(it.currentBlock()));
                }
            }
            cells.push_back(std::move(cell));
        }
        result.rows.push_back(std::move(cells));
    }
    return result;
}

// Tables become blocks of their own, while other frames dissolve: their content joins the same
// list as the text around them.
void ModelBuilder::appendBlocks(QTextFrame* frame, RichModel& model, int depth) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                model.blocks.push_back({std::nullopt, tableOf(table)});
            } else if (depth < maxFrameDepth) {
                appendBlocks(child, model, depth + 1);
            } else {
                // Past the depth limit the rest is read by appendParagraphs, which counts its own
                // depth from 0 and also stops at the limit, so the stack stays bounded. Tables
                // down there keep their text but lose their grid.
                std::vector<RichParagraph> flat;
                appendParagraphs(child, flat);
                for (RichParagraph& paragraph : flat) {
                    model.blocks.push_back({std::move(paragraph), std::nullopt});
                }
            }
        } else if (it.currentBlock().isValid()) {
            model.blocks.push_back({paragraphOf(it.currentBlock()), std::nullopt});
        }
    }
}

// Gathers the cited footnotes' paragraphs into notes, each with the mark that cites it; the
// mark its first paragraph opens with is left out there. A note nothing cites is no note.
void collectNotes(RichModel& model, const std::vector<int>& cited) {
    std::map<int, QString> marks;
    const auto findMarks = [&](const RichParagraph& paragraph) {
        for (const RichRun& run : paragraph.runs) {
            if (run.footnote > 0) {
                // try_emplace keeps the mark of the first citation when a note is cited more than
                // once.
                marks.try_emplace(run.footnote, run.text);
            }
        }
    };
    // Marks are gathered from all blocks before any note is built, so it does not matter whether a
    // note's text stands before or after its citation. Citations count inside table cells too.
    for (RichBlock& block : model.blocks) {
        if (block.paragraph) {
            findMarks(*block.paragraph);
        } else if (block.table) {
            for (auto& row : block.table->rows) {
                for (RichCell& cell : row) {
                    for (RichParagraph& paragraph : cell.paragraphs) {
                        findMarks(paragraph);
                    }
                }
            }
        }
    }
    std::map<int, std::size_t> byNumber;
    for (RichBlock& block : model.blocks) {
        if (!block.paragraph) {
            continue;
        }
        RichParagraph& paragraph = *block.paragraph;
        // A paragraph whose note is not cited, or whose mark was not found, has its number reset
        // to 0 and stays in the blocks as ordinary text.
        if (paragraph.footnote == 0 ||
            std::find(cited.begin(), cited.end(), paragraph.footnote) == cited.end() ||
            !marks.count(paragraph.footnote)) {
            paragraph.footnote = 0;
            continue;
        }
        // Maps a note's number to its place in model.notes, which follows the order in which the
        // notes' texts appear. If note 5 comes before note 2, they get places 0 and 1; further
        // paragraphs of note 5 find place 0 again.
        const auto [found, added] = byNumber.try_emplace(paragraph.footnote, model.notes.size());
        // The trimming below works on a copy, as the paragraph in the blocks must keep its mark
        // for writers that have no notes of their own.
        RichParagraph copy = paragraph;
        if (added) {
            model.notes.push_back({paragraph.footnote, marks[paragraph.footnote], {}});
            std::vector<RichRun>& runs = copy.runs;
            // The opening run goes only when it is superscript and reads exactly as the mark, so a
            // note that merely begins with the same digit keeps its text.
            if (!runs.empty() && runs.front().superscript &&
                runs.front().text.trimmed() == model.notes.back().mark) {
                runs.erase(runs.begin());
            }
            // The blank after the mark goes with it; writers put their own.
            while (!runs.empty() && !runs.front().picture) {
                // Blanks may spread over several runs, so emptied ones are dropped until text or a
                // picture is reached. After the mark, the runs " " and " See" become the single
                // run "See".
                QString& text = runs.front().text;
                qsizetype blanks = 0;
                while (blanks < text.size() && text[blanks].isSpace()) {
                    ++blanks;
                }
                text.remove(0, blanks);
                if (!text.isEmpty()) {
                    break;
                }
                runs.erase(runs.begin());
            }
        }
        model.notes[found->second].paragraphs.push_back(std::move(copy));
    }
}

}  // namespace

RichModel richModelOf(const QTextDocument& text) {
    RichModel model;
    // Only a default the document states is written; Qt's own fallback font is no choice
    // of the author's.
    const QFont font = text.defaultFont();
    // The resolve mask records which font attributes were set explicitly.
    if (font.resolveMask() & QFont::FamilyResolved) {
        model.defaultFamily = font.family();
    }
    // A font sized in pixels reports a point size of -1; the model's 12 then stays.
    if ((font.resolveMask() & QFont::SizeResolved) && font.pointSizeF() > 0) {
        model.defaultPointSize = font.pointSizeF();
    }
    // The default size must be settled before this call, since headings with a relative size are
    // scaled from it.
    ModelBuilder(text, model.defaultPointSize).appendBlocks(text.rootFrame(), model, 0);
    collectNotes(model, NoteMarks::citedFootnotes(text));
    return model;
}

PictureFile fileOf(const RichPicture& picture) {
    // Kept bytes are handed on as they are, which spares a JPEG from being encoded again.
    if (!picture.bytes.isEmpty()) {
        return {picture.bytes, picture.bytesFormat};
    }
    PictureFile file{{}, "png"};
    if (!picture.image.isNull()) {
        // The buffer writes straight into file.bytes, and the block ends it before the file is
        // returned.
        QBuffer buffer(&file.bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.image.save(&buffer, "PNG");
    }
    return file;
}

}  // namespace kelvo
