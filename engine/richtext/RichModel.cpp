/*
 * Flattens a QTextDocument's tree of frames into a list of blocks, each a paragraph or a table,
 * with layout lengths in twips. The column width and default font are settled first, because table
 * widths and relative font sizes are computed from them. The walk then goes frame by frame: tables
 * become grids of cells, other frames dissolve into their contents, and each text block is split
 * into runs of uniform format. List markers, which Qt draws outside the text, are inserted as runs
 * of their own.
 */
#include "RichModel.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "../document/PageSetup.h"
#include "PageFrame.h"

namespace kelvo {

namespace {

// Only the first family is carried; empty means the run states none.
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
    // Adjustments from -2 to 4 map to indexes 0 to 6: an adjustment of 3 on a 12 point base gives
    // 12 * 2.0 = 24. An adjustment of 0 returns 0, the same as no size of its own.
    const int adjustment = std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment), -2, 4);
    return adjustment == 0 ? 0 : basePointSize * factors[adjustment + 2];
}

RichRun runOf(const QString& text, const QTextCharFormat& format, double basePointSize) {
    RichRun run;
    run.text = text;
    run.family = familyOf(format);
    // An explicit point size wins over a relative one.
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
    // Monospace may be stated only as a hint, with no family; a concrete name is filled in so the
    // run still carries a fixed-pitch font.
    if (run.fixedPitch && run.family.isEmpty()) {
        run.family = QString::fromLatin1(monospaceFamily);
    }
    // Without a real brush the colour stays unset, rather than taking the black that a default
    // brush would report.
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

// Gives the marker as text with a trailing space, or empty outside a list. The three bullet shapes
// share one character; other styles use Qt's own numbering for the item.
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

// Qt shows a picture without a stated size at 96 pixels an inch.
constexpr double pointsPerPixel = 0.75;
// Lengths past 22 inches, Word's largest page, are no layout's.
constexpr int maxTwips = 31680;
// A list level indents by a quarter inch.
constexpr int listLevelTwips = 360;

// A point is 20 twips, so 12.5 points give 250. Results are held between `least` and maxTwips;
// callers pass a negative `least` where an indent may reach into the margin.
int twipsOf(double points, int least = 0) {
    return std::clamp(qRound(points * 20), least, maxTwips);
}

/// The picture `format` shows, as PNG or JPEG bytes; nothing when the document has no
/// picture by that name.
std::optional<RichPicture> pictureOf(const QTextDocument& text, const QTextImageFormat& format) {
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(format.name()));
    RichPicture picture;
    // A resource may be the encoded file or an already decoded image; the second kind has to be
    // encoded here.
    if (resource.userType() == QMetaType::QByteArray) {
        // Bytes as the document held them: JPEG and PNG are kept as they are.
        const QByteArray bytes = resource.toByteArray();
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray kind = reader.format();
        picture.pixels = reader.size();
        // Besides rejecting unreadable data, this keeps the proportional sizing below from
        // dividing by zero.
        if (!picture.pixels.isValid() || picture.pixels.isEmpty()) {
            return std::nullopt;
        }
        if (kind == "jpeg" || kind == "png") {
            picture.bytes = bytes;
            picture.jpeg = kind == "jpeg";
        } else {
            // Other formats are decoded and stored again as PNG, so the result is in one of the
            // two promised formats.
            QImage image;
            if (!reader.read(&image)) {
                return std::nullopt;
            }
            QBuffer png(&picture.bytes);
            png.open(QIODevice::WriteOnly);
            image.save(&png, "PNG");
        }
    } else {
        const QImage image = resource.value<QImage>();
        if (image.isNull()) {
            return std::nullopt;
        }
        picture.pixels = image.size();
        QBuffer png(&picture.bytes);
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
    }
    // A side that is not stated follows the picture's proportions. A picture of 200 by 100 pixels
    // is 150 by 75 points by itself; with a stated width of 75 its height becomes 75 * 75 / 150 =
    // 37.5.
    QSizeF points(format.width(), format.height());
    const QSizeF own = QSizeF(picture.pixels) * pointsPerPixel;
    if (points.width() <= 0 && points.height() <= 0) {
        points = own;
    } else if (points.width() <= 0) {
        points.setWidth(own.width() * points.height() / own.height());
    } else if (points.height() <= 0) {
        points.setHeight(own.height() * points.width() / own.width());
    }
    picture.points = points;
    return picture;
}

// Converts one text block, its list marker first, then its fragments in order.
RichParagraph paragraphOf(const QTextBlock& block, double basePointSize) {
    RichParagraph paragraph;
    const QTextBlockFormat format = block.blockFormat();
    paragraph.headingLevel = format.headingLevel();
    paragraph.alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // Block margins count as points, the unit Qt prints them in.
    paragraph.spaceBeforeTwips = twipsOf(format.topMargin());
    paragraph.spaceAfterTwips = twipsOf(format.bottomMargin());
    // Indents may be negative, unlike the spacing above.
    paragraph.leftIndentTwips = twipsOf(format.leftMargin(), -maxTwips);
    if (const QTextList* list = block.textList()) {
        // The list's indent adds to the block's own: level 2 adds 720 twips. The sum is capped
        // again because it can pass the limit twipsOf() kept.
        paragraph.leftIndentTwips = std::min(
            paragraph.leftIndentTwips + list->format().indent() * listLevelTwips, maxTwips);
    }
    paragraph.rightIndentTwips = twipsOf(format.rightMargin(), -maxTwips);
    paragraph.firstLineIndentTwips = twipsOf(format.textIndent(), -maxTwips);
    paragraph.rightToLeft = format.layoutDirection() == Qt::RightToLeft;
    paragraph.pageBreakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    const QString marker = listMarkerOf(block);
    // The marker waits for the first valid fragment in order to share its font and colour.
    bool markerPending = !marker.isEmpty();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.isValid()) {
            continue;
        }
        if (markerPending) {
            paragraph.runs.push_back(runOf(marker, piece.charFormat(), basePointSize));
            // An item that starts with a link would otherwise make its marker part of that link.
            paragraph.runs.back().href.clear();
            markerPending = false;
        }
        if (piece.charFormat().isImageFormat()) {
            RichRun run = runOf(QString(), piece.charFormat(), basePointSize);
            run.picture = pictureOf(*block.document(), piece.charFormat().toImageFormat());
            // An image whose data is missing or unreadable leaves no run behind.
            if (run.picture) {
                paragraph.runs.push_back(std::move(run));
            }
            continue;
        }
        QString text = piece.text();
        // Other embedded objects have no text to carry.
        text.remove(QChar::ObjectReplacementCharacter);
        if (!text.isEmpty()) {
            paragraph.runs.push_back(runOf(text, piece.charFormat(), basePointSize));
        }
    }
    // An empty list item has no fragment to borrow from, so its marker takes the block's character
    // format.
    if (markerPending) {
        paragraph.runs.push_back(runOf(marker, block.charFormat(), basePointSize));
    }
    return paragraph;
}

// Frames nest only as deep as the reader allowed; the bound keeps the stack safe regardless.
constexpr int maxFrameDepth = 16;

// Collects paragraphs only. A table met here is treated like any other frame, so its text joins
// the list without its grid. Frames nested beyond maxFrameDepth are left out.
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

/// The widths of the columns of `table`, filling `columnTwips` where the table leaves them free.
std::vector<int> columnWidthsOf(const QTextTable* table, int columnTwips) {
    const QList<QTextLength> lengths = table->format().columnWidthConstraints();
    // Zero marks a column as free until the shares are given out.
    std::vector<int> widths(static_cast<std::size_t>(table->columns()), 0);
    int fixed = 0;
    int free = 0;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextLength length = column < lengths.size() ? lengths[column] : QTextLength();
        if (length.type() == QTextLength::FixedLength) {
            // The minimum of 1 keeps a stated but tiny width from being taken for a free column.
            widths[column] = twipsOf(length.rawValue(), 1);
        } else if (length.type() == QTextLength::PercentageLength) {
            widths[column] = std::max(1, qRound(columnTwips * length.rawValue() / 100));
        } else {
            ++free;
            continue;
        }
        fixed += widths[column];
    }
    // Free columns split what the stated ones leave, with at least 360 twips each. With 9000 in
    // all, 3000 stated and two free columns, each gets 3000; with all 9000 stated, each still gets
    // 360 and the table grows wider than the column.
    const int share = free > 0 ? std::max(columnTwips - fixed, 360 * free) / free : 0;
    for (int& width : widths) {
        width = width > 0 ? width : share;
    }
    return widths;
}

// Builds two parallel grids, rows and places, both with an entry for each row and column, so they
// can be indexed alike.
RichTable tableOf(QTextTable* table, double basePointSize, int columnTwips) {
    RichTable result;
    result.columns = table->columns();
    result.columnWidthsTwips = columnWidthsOf(table, columnTwips);
    for (int row = 0; row < table->rows(); ++row) {
        std::vector<std::vector<RichParagraph>> cells;
        std::vector<RichCellPlace> places;
        for (int column = 0; column < table->columns(); ++column) {
            std::vector<RichParagraph> paragraphs;
            // For a position covered by a span, cellAt() returns the spanning cell. If the cell at
            // 0,0 spans two columns, the place at 0,1 also says row 0, column 0, while its
            // paragraphs stay empty.
            const QTextTableCell cell = table->cellAt(row, column);
            RichCellPlace place{cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan(), {}};
            const QTextCharFormat look = cell.format();
            if (look.hasProperty(QTextFormat::BackgroundBrush) &&
                look.background().style() != Qt::NoBrush) {
                place.background = look.background().color();
            }
            places.push_back(place);
            // A spanned cell is written once, where it starts; the others stay empty.
            if (cell.row() == row && cell.column() == column) {
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame* child = it.currentFrame()) {
                        // Frames inside a cell, nested tables included, are reduced to paragraphs.
                        appendParagraphs(child, paragraphs, basePointSize);
                    } else if (it.currentBlock().isValid()) {
                        paragraphs.push_back(paragraphOf(it.currentBlock(), basePointSize));
                    }
                }
            }
            cells.push_back(std::move(paragraphs));
        }
        result.rows.push_back(std::move(cells));
        result.places.push_back(std::move(places));
    }
    return result;
}

// Appends in document order, filling exactly one of a block's two members, paragraph or table.
void appendBlocks(QTextFrame* frame, RichModel& model, int depth) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            // Tables are tested for first, as they are frames too and would otherwise dissolve
            // into paragraphs.
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                model.blocks.push_back(
                    {std::nullopt, tableOf(table, model.defaultPointSize, model.columnTwips)});
            } else if (depth < maxFrameDepth) {
                appendBlocks(child, model, depth + 1);
            } else {
                // At the depth bound the structure is given up: the frame's contents are gathered
                // as paragraphs, and tables inside it lose their grid.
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
    const PageFrame frame = pageFrameOf(text);
    // Both paper and margins must be stated; one alone falls back to the standard column width.
    // Paper 595 points wide with margins of 72 leaves 451, or 9020 twips.
    const double column =
        frame.paper && frame.margins
            ? frame.paper->width() - frame.margins->left() - frame.margins->right()
            : PageSetup::columnWidth;
    // At least one inch, even when the margins leave less or nothing.
    model.columnTwips = twipsOf(column, 1440);
    // Only a default the document states is written; Qt's own fallback font is no choice
    // of the author's.
    const QFont font = text.defaultFont();
    if (font.resolveMask() & QFont::FamilyResolved) {
        model.defaultFamily = font.family();
    }
    // A font sized in pixels reports a point size of -1, which must not become the default.
    if ((font.resolveMask() & QFont::SizeResolved) && font.pointSizeF() > 0) {
        model.defaultPointSize = font.pointSizeF();
    }
    // Comes last, since it reads the column width and default size set above.
    appendBlocks(text.rootFrame(), model, 0);
    return model;
}

}  // namespace kelvo
