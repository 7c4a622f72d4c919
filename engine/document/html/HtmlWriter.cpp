/*
 * Writes a styled QTextDocument as a single HTML page in UTF-8. `Writer` walks the document from
 * its root frame and appends to one string: `contents` sends tables to `table`, whose cells lead
 * back to `contents`, and blocks to `block`, which writes their runs through `fragment`. The stack
 * of open lists is shared by these methods and must be emptied before the tag around it closes, or
 * the nesting of the page breaks. The free functions translate Qt's formats into CSS and mostly
 * return nothing for what a format does not state, which `attribute` then leaves out.
 */
#include "HtmlWriter.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/document/model/EncodedPicture.h"
#include "engine/document/model/ListNumbering.h"

namespace kelvo {

namespace {

// Line feeds go before elements, never after the last one: Qt's reader would take a
// trailing one for a blank at the end of the text.
// Paragraphs sit flush, as in the styled text; blanks and line breaks inside them are kept.
constexpr const char16_t* pageHead =
    u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
    u"<style>\np, li, h1, h2, h3, h4, h5, h6 { margin: 0; white-space: pre-wrap; }\n"
    u"h1, h2, h3, h4, h5, h6 { font-size: 1em; font-weight: normal; }\n"
    u"table { border-collapse: collapse; }\ntd, th { padding: 2px 4px; vertical-align: top; }\n"
    u"table[border] td, table[border] th { border: 1px solid #999; }\n</style>\n";

const QString emptyMarker = u"-qt-paragraph-type: empty"_qs;

// Serves both text and attribute values, which is why the double quote is replaced too. Each
// character is handled once, so an ampersand that an entity brings in is not escaped again: `a<b &
// c` becomes `a&lt;b &amp; c`.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&':
                out += u"&amp;"_qs;
                break;
            case u'<':
                out += u"&lt;"_qs;
                break;
            case u'>':
                out += u"&gt;"_qs;
                break;
            case u'"':
                out += u"&quot;"_qs;
                break;
            case QChar::LineSeparator:
                out += u"<br>"_qs;
                break;
            // This character stands for a picture in Qt's text; `fragment` writes the picture
            // itself, so nothing may appear here.
            case QChar::ObjectReplacementCharacter:
                break;
            default:
                out += c;
        }
    }
    return out;
}

// HexRgb gives #rrggbb, so the transparency of a colour is not carried over.
QString colourOf(const QBrush& brush) {
    return brush.color().name(QColor::HexRgb);
}

// The generic family a face falls back to in a browser: serif for faces with serifs.
QString genericFamily(const QStringList& families, bool fixedPitch) {
    // Both tables hold lower-case parts of names, matched anywhere in a face that has been lowered
    // first.
    static const char16_t* const monospaced[] = {u"mono",  u"courier", u"consolas",
                                                 u"menlo", u"monaco",  u"lucida console"};
    static const char16_t* const serifs[] = {
        u"serif",   u"times",    u"roman",      u"georgia",      u"cambria",
        u"caladea", u"garamond", u"palatino",   u"book antiqua", u"baskerville",
        u"century", u"minion",   u"constantia", u"bodoni",       u"didot",
        u"tinos",   u"charter",  u"gelasio",    u"perpetua",     u"rockwell",
        u"goudy",   u"bembo",    u"utopia",     u"mincho",       u"batang"};
    const auto named = [](const QString& face, const auto& names) {
        return std::any_of(std::begin(names), std::end(names),
                           [&](const char16_t* name) { return face.contains(QStringView(name)); });
    };
    // Only the first family decides on monospace, as the later ones are mere substitutes: "Arial"
    // followed by "Courier New" does not end in monospace.
    if (fixedPitch || (!families.isEmpty() && named(families.front().toLower(), monospaced))) {
        return u"monospace"_qs;
    }
    for (const QString& family : families) {
        const QString face = family.toLower();
        // Without this step "sans serif" would match the entry "serif". The next family is still
        // asked, so "Noto Sans" followed by "Times New Roman" gives serif.
        if (face.contains(u"sans")) {
            continue;
        }
        for (const char16_t* serif : serifs) {
            if (face.contains(QStringView(serif))) {
                return u"serif"_qs;
            }
        }
    }
    return u"sans-serif"_qs;
}

// A cell's own padding and border edges, as CSS.
QStringList cellEdges(const QTextTableCellFormat& format) {
    QStringList style;
    static constexpr struct {
        QTextFormat::Property padding, width, brush, border;
        const char16_t* side;
    } edges[] = {
        {QTextFormat::TableCellTopPadding, QTextFormat::TableCellTopBorder,
         QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellTopBorderStyle, u"top"},
        {QTextFormat::TableCellRightPadding, QTextFormat::TableCellRightBorder,
         QTextFormat::TableCellRightBorderBrush, QTextFormat::TableCellRightBorderStyle, u"right"},
        {QTextFormat::TableCellBottomPadding, QTextFormat::TableCellBottomBorder,
         QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellBottomBorderStyle,
         u"bottom"},
        {QTextFormat::TableCellLeftPadding, QTextFormat::TableCellLeftBorder,
         QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellLeftBorderStyle, u"left"},
    };
    for (const auto& edge : edges) {
        const QString side = QString::fromUtf16(edge.side);
        // A padding that is set to zero is written, one that is not set is left to the page's
        // style sheet. Negative values become 0, because CSS rejects them. Four significant digits
        // turn 2.66667 into 2.667px.
        if (format.hasProperty(edge.padding)) {
            style << u"padding-"_qs + side + u": "_qs +
                         QString::number(std::max(format.doubleProperty(edge.padding), 0.0), 'g',
                                         4) +
                         u"px"_qs;
        }
        // An edge without a width says nothing and takes the border of the `table[border]` rule.
        // An edge with no width to draw has to say `none` to override that rule.
        if (format.hasProperty(edge.width)) {
            const qreal width = format.doubleProperty(edge.width);
            // A missing border style reads as 0, which is BorderStyle_None, so a width alone draws
            // no edge. Other styles are written as solid: a width of 1.5 without a brush gives
            // `1.5px solid #000000`.
            const bool none =
                width <= 0 || format.intProperty(edge.border) == QTextFrameFormat::BorderStyle_None;
            const QBrush brush = format.brushProperty(edge.brush);
            style << u"border-"_qs + side + u": "_qs +
                         (none ? u"none"_qs
                               : QString::number(width, 'g', 4) + u"px solid "_qs +
                                     (brush.style() == Qt::NoBrush ? u"#000000"_qs
                                                                   : colourOf(brush)));
        }
    }
    return style;
}

// Serves the runs and, through `page`, the defaults on the body element. A format that states
// nothing gives an empty string, and then no span is written.
QString runStyle(const QTextCharFormat& format) {
    QStringList style;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty()) {
        QStringList quoted;
        for (const QString& family : families) {
            // The name stands in single quotes inside a double-quoted attribute, so an apostrophe
            // of its own would end it early. Georgia comes out as `'Georgia', serif`.
            quoted << u'\'' + QString(family).remove(u'\'').remove(u'<').remove(u'>') + u'\'';
        }
        quoted << genericFamily(families, format.fontFixedPitch());
        style << u"font-family: "_qs + quoted.join(u", "_qs);
    }
    if (format.fontPointSize() > 0) {
        style << u"font-size: "_qs + QString::number(format.fontPointSize()) + u"pt"_qs;
    }
    // The property is tested, not the value, so that a run which states normal weight can undo a
    // bold one around it. Qt 6 counts weights as CSS does, 400 for normal and 700 for bold, so the
    // number needs no conversion.
    if (format.hasProperty(QTextFormat::FontWeight)) {
        style << u"font-weight: "_qs + QString::number(format.fontWeight());
    }
    if (format.fontItalic()) {
        style << u"font-style: italic"_qs;
    }
    // Both lines go into one declaration, `underline line-through`, because a second
    // text-decoration would replace the first.
    QStringList decorations;
    if (format.fontUnderline()) {
        decorations << u"underline"_qs;
    }
    if (format.fontStrikeOut()) {
        decorations << u"line-through"_qs;
    }
    if (!decorations.isEmpty()) {
        style << u"text-decoration: "_qs + decorations.join(u' ');
    }
    if (format.foreground().style() != Qt::NoBrush) {
        style << u"color: "_qs + colourOf(format.foreground());
    }
    if (format.background().style() != Qt::NoBrush) {
        style << u"background-color: "_qs + colourOf(format.background());
    }
    switch (format.verticalAlignment()) {
        case QTextCharFormat::AlignSuperScript:
            style << u"vertical-align: super"_qs;
            break;
        case QTextCharFormat::AlignSubScript:
            style << u"vertical-align: sub"_qs;
            break;
        default:
            break;
    }
    return style.join(u"; "_qs);
}

// `indentWidth` is what one level of a block's indent stands for.
QString blockStyle(const QTextBlockFormat& format, double indentWidth) {
    QStringList style;
    // The mask drops the vertical flags. Left alignment writes nothing.
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) {
        style << u"text-align: center"_qs;
    } else if (horizontal & Qt::AlignRight) {
        style << u"text-align: right"_qs;
    } else if (horizontal & Qt::AlignJustify) {
        style << u"text-align: justify"_qs;
    }
    const struct {
        QTextFormat::Property property;
        const char16_t* name;
    } margins[] = {{QTextFormat::BlockTopMargin, u"margin-top"},
                   {QTextFormat::BlockBottomMargin, u"margin-bottom"},
                   {QTextFormat::BlockLeftMargin, u"margin-left"},
                   {QTextFormat::BlockRightMargin, u"margin-right"},
                   {QTextFormat::TextIndent, u"text-indent"}};
    for (const auto& margin : margins) {
        double value = format.doubleProperty(margin.property);
        // Indent levels and the margin add up in one CSS value: a margin of 10 and 2 levels of 40
        // give `margin-left: 90px`.
        if (margin.property == QTextFormat::BlockLeftMargin) {
            value += format.indent() * indentWidth;
        }
        // An unset property reads as 0, and 0 can be left out because the page's style sheet sets
        // the margins to 0 and text-indent starts at 0.
        if (value != 0) {
            style << QString::fromUtf16(margin.name) + u": "_qs + QString::number(value) + u"px"_qs;
        }
    }
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
        style << u"page-break-before: always"_qs;
    }
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
        style << u"page-break-after: always"_qs;
    }
    // Only proportional heights are translated; their value is already a percentage, so 150
    // becomes `150%`.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
        format.lineHeight() > 0) {
        style << u"line-height: "_qs + QString::number(format.lineHeight()) + u'%';
    }
    return style.join(u"; "_qs);
}

// Brings its own leading blank and vanishes when the value is empty, so callers can chain
// attributes without testing each one: `width` and `50%` give ` width="50%"`.
QString attribute(const QString& name, const QString& value) {
    return value.isEmpty() ? QString() : u' ' + name + u"=\""_qs + escaped(value) + u'"';
}

// The CSS list style of a list format; empty for the browser's own (disc and decimal).
QString listStyleOf(QTextListFormat::Style style) {
    switch (style) {
        case QTextListFormat::ListCircle:
            return u"circle"_qs;
        case QTextListFormat::ListSquare:
            return u"square"_qs;
        case QTextListFormat::ListLowerAlpha:
            return u"lower-alpha"_qs;
        case QTextListFormat::ListUpperAlpha:
            return u"upper-alpha"_qs;
        case QTextListFormat::ListLowerRoman:
            return u"lower-roman"_qs;
        case QTextListFormat::ListUpperRoman:
            return u"upper-roman"_qs;
        default:
            return {};
    }
}

bool isOrdered(const QTextList& list) {
    // Whatever is not one of the three bullets counts as numbered. A style that listStyleOf has no
    // name for thus becomes a plain `<ol>`, which browsers number in decimals.
    const QTextListFormat::Style style = list.format().style();
    return style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle &&
           style != QTextListFormat::ListSquare;
}

// A length of a table format as an HTML width: a share of the page, or CSS pixels.
QString widthOf(const QTextLength& length) {
    // A variable length gives an empty string, so the attribute is left out and the browser
    // chooses the width. Fixed lengths are rounded to whole pixels, 120.6 to 121.
    switch (length.type()) {
        case QTextLength::PercentageLength:
            return QString::number(length.rawValue()) + u'%';
        case QTextLength::FixedLength:
            return QString::number(qRound(length.rawValue()));
        default:
            return {};
    }
}

// Good for one page: `page` moves the output away at its end. The document is held by reference
// and must outlive the writer and stay unchanged during the walk, as the list stack keeps pointers
// into it.
class Writer {
  public:
    explicit Writer(const QTextDocument& text) : text_(text) {}

    QString page() {
        out_ += QString::fromUtf16(pageHead);
        const QString title = text_.metaInformation(QTextDocument::DocumentTitle);
        if (!title.isEmpty()) {
            out_ += u"<title>"_qs + escaped(title) + u"</title>\n"_qs;
        }
        // The document's own face and size are those of every run that states none.
        QTextCharFormat defaults;
        const QFont font = text_.defaultFont();
        // The resolve mask tells which attributes were set on the font on purpose; a font that was
        // left alone puts no style on the body.
        if (font.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved)) {
            defaults.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()}
                                                               : font.families());
            defaults.setFontFixedPitch(font.fixedPitch());
        }
        // pointSizeF is -1 for a font sized in pixels, which must not reach the format.
        if ((font.resolveMask() & QFont::SizeResolved) && font.pointSizeF() > 0) {
            defaults.setFontPointSize(font.pointSizeF());
        }
        out_ += u"</head>\n<body"_qs + attribute(u"style"_qs, runStyle(defaults)) + u'>';
        contents(text_.rootFrame()->begin());
        closeLists();
        out_ += u"</body></html>"_qs;
        // A member is not moved by a plain return, so without std::move the whole page would be
        // copied.
        return std::move(out_);
    }

  private:
    // An entry also stands for an open `<li>`: items stay open after their text so that a deeper
    // list can go inside them. `list` is compared by address only, and `indent` decides which
    // lists a new one nests in.
    struct OpenList {
        const QTextList* list;
        QString tag;
        int indent;
    };

    // Blocks, tables and other frames of one frame or table cell, in order.
    void contents(QTextFrame::iterator it) {
        for (; !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                // The table or frame therefore follows the list and does not sit in its last item.
                // If the same list goes on afterwards, openItem finds an empty stack and starts a
                // new HTML list.
                closeLists();
                // A QTextTable is also a QTextFrame, so it is picked out first. Other frames get
                // no element of their own; their contents join the surrounding flow.
                if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                    this->table(*table);
                } else {
                    contents(child->begin());
                }
            } else {
                block(it.currentBlock());
            }
        }
    }

    void table(const QTextTable& table) {
        const QTextTableFormat format = table.format();
        // The lists open around the table belong to the text outside it.
        std::vector<OpenList> outside;
        std::swap(outside, lists_);
        out_ += u"\n<table"_qs + attribute(u"width"_qs, widthOf(format.width()));
        // A table drawn with borders says so; one without stays without, in a browser too.
        if (format.border() > 0) {
            // A border of 0.4 would round to 0, which means no border in HTML, so the least value
            // is 1. A borderless table must not carry the attribute at all, since `table[border]`
            // in the style sheet matches even a 0.
            out_ += attribute(u"border"_qs, QString::number(std::max(1, qRound(format.border()))));
        }
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            out_ += attribute(u"style"_qs, u"page-break-before: always"_qs);
        }
        out_ += u'>';
        const QList<QTextLength> widths = format.columnWidthConstraints();
        // The head is closed at the row where row + 1 equals headerRows, so a count beyond the
        // last row would leave it open. With 3 rows and 1 header row, row 0 opens and closes the
        // head and row 1 opens the body; with no header rows, row 0 opens the body.
        const int headerRows = std::min(format.headerRowCount(), table.rows());
        for (int row = 0; row < table.rows(); ++row) {
            if (row == 0 && headerRows > 0) {
                out_ += u"\n<thead>"_qs;
            } else if (row == headerRows) {
                out_ += u"\n<tbody>"_qs;
            }
            out_ += u"\n<tr>"_qs;
            for (int column = 0; column < table.columns(); ++column) {
                // For a position inside a span, cellAt returns the spanning cell with its own
                // first row and column. A cell at column 0 that spans 2 columns is returned again
                // at column 1 and skipped there.
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() != row || cell.column() != column) {
                    continue;  // covered by a cell that spans it
                }
                // A width in the first row is enough for the whole column. A cell over several
                // columns gets none, because the constraint belongs to a single column, and the
                // list of constraints may be shorter than the table is wide.
                this->cell(cell, row == 0 && cell.columnSpan() == 1 && column < widths.size()
                                     ? widthOf(widths[column])
                                     : QString());
            }
            out_ += u"</tr>"_qs;
            if (row + 1 == headerRows) {
                out_ += u"\n</thead>"_qs;
            }
        }
        // When all rows are header rows the body was never opened and must not be closed.
        if (table.rows() > headerRows) {
            out_ += u"\n</tbody>"_qs;
        }
        out_ += u"\n</table>"_qs;
        lists_ = std::move(outside);
    }

    void cell(const QTextTableCell& cell, const QString& width) {
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        out_ += u"<td"_qs;
        if (cell.rowSpan() > 1) {
            out_ += attribute(u"rowspan"_qs, QString::number(cell.rowSpan()));
        }
        if (cell.columnSpan() > 1) {
            out_ += attribute(u"colspan"_qs, QString::number(cell.columnSpan()));
        }
        out_ += attribute(u"width"_qs, width);
        QStringList style = cellEdges(format);
        if (format.background().style() != Qt::NoBrush) {
            style << u"background-color: "_qs + colourOf(format.background());
        }
        // Top is what the page's style sheet gives all cells, so only middle and bottom need a
        // word.
        switch (format.verticalAlignment()) {
            case QTextCharFormat::AlignMiddle:
                style << u"vertical-align: middle"_qs;
                break;
            case QTextCharFormat::AlignBottom:
                style << u"vertical-align: bottom"_qs;
                break;
            default:
                break;
        }
        out_ += attribute(u"style"_qs, style.join(u"; "_qs)) + u'>';
        contents(cell.begin());
        // A list at the end of the cell is still open here and has to close before the cell does.
        closeLists();
        out_ += u"</td>"_qs;
    }

    void block(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        const QTextList* list = block.textList();
        QString tag = u"p"_qs;
        if (list) {
            // Has to run before the item's own tag is written, because it ends the previous item
            // and opens or closes the lists around the new one.
            openItem(*list);
            tag = u"li"_qs;
        } else {
            closeLists();
            // Plain paragraphs have level 0 and stay `<p>`, as does any level HTML has no tag for.
            // A heading inside a list is written as `<li>`.
            const int level = format.headingLevel();
            if (level >= 1 && level <= 6) {
                tag = u'h' + QString::number(level);
            }
        }
        const bool rule = format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        // An empty line needs a <br> to take up height in a browser; Qt's own marker tells its
        // reader that the <br> is no line of its own.
        const bool empty = block.length() <= 1;
        // An empty block with a rule is the rule itself, and a paragraph around it would add a
        // blank line. In a list the item is kept, so that its marker is not lost.
        if (rule && empty && !list) {
            out_ += u"\n<hr>"_qs;
            return;
        }
        // A list's own indent is the nesting of its HTML list.
        QString style = blockStyle(format, list ? 0 : text_.indentWidth());
        if (empty) {
            style = style.isEmpty() ? emptyMarker : style + u"; "_qs + emptyMarker;
        }
        out_ += u"\n<"_qs + tag + attribute(u"style"_qs, style);
        if (format.layoutDirection() == Qt::RightToLeft) {
            out_ += attribute(u"dir"_qs, u"rtl"_qs);
        }
        // A counted item keeps its number where its list starts elsewhere than at one.
        if (list && isOrdered(*list) && format.hasProperty(ListMarkers::markerNumber)) {
            out_ += attribute(u"value"_qs,
                              QString::number(format.intProperty(ListMarkers::markerNumber)));
        }
        out_ += u'>';
        if (empty) {
            out_ += u"<br>"_qs;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            fragment(it.fragment());
        }
        // The `<li>` stays open here, as the next block may belong to a list nested in it;
        // openItem or closeTop ends it.
        if (!list) {
            out_ += u"</"_qs + tag + u'>';
        }
        if (rule) {
            out_ += u"<hr>"_qs;
        }
    }

    // Opens the <li> of a block of `list`: closes the items and lists it does not sit in and
    // opens its list inside the item it is nested in, so that nested lists stay nested.
    void openItem(const QTextList& list) {
        const int indent = list.format().indent();
        // Lists at the same depth or deeper are closed until the wanted list is on top or a
        // shallower one is. With A at indent 1 and B at indent 2 open, an item of A closes B and
        // continues A, while an item of a new list at indent 2 closes B and opens inside A's
        // current item.
        while (!lists_.empty() && lists_.back().list != &list && lists_.back().indent >= indent) {
            closeTop();
        }
        if (!lists_.empty() && lists_.back().list == &list) {
            out_ += u"</li>"_qs;
            // The caller writes the next `<li>`; only the previous item of the same list had to
            // end.
            return;
        }
        const QString tag = isOrdered(list) ? u"ol"_qs : u"ul"_qs;
        const QString style = listStyleOf(list.format().style());
        // Inside an item, whose blanks count, a line feed would be a line of its own.
        out_ +=
            (lists_.empty() ? u"\n<"_qs : u"<"_qs) + tag +
            attribute(u"style"_qs, style.isEmpty() ? QString() : u"list-style-type: "_qs + style) +
            u'>';
        lists_.push_back({&list, tag, indent});
    }

    // Needs a list on the stack. Closes its last item and the list itself, while the item of the
    // list around it stays open. The line feed falls between the two tags, where it does not count
    // as text.
    void closeTop() {
        out_ += u"</li>\n</"_qs + lists_.back().tag + u'>';
        lists_.pop_back();
    }

    void closeLists() {
        while (!lists_.empty()) {
            closeTop();
        }
    }

    void fragment(const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        // An anchor that is only a target has no href and gets no `<a>`. The link goes outside the
        // span, so the closing tags below follow in the reverse order.
        const QString href = format.isAnchor() ? format.anchorHref() : QString();
        if (!href.isEmpty()) {
            out_ += u"<a"_qs + attribute(u"href"_qs, href) + u'>';
        }
        const QString style = runStyle(format);
        if (!style.isEmpty()) {
            out_ += u"<span"_qs + attribute(u"style"_qs, style) + u'>';
        }
        if (format.isImageFormat()) {
            // One character a picture; a fragment of several is one picture repeated.
            const QString picture = this->picture(format.toImageFormat());
            for (int index = 0; index < fragment.length(); ++index) {
                out_ += picture;
            }
        }
        out_ += escaped(fragment.text());
        if (!style.isEmpty()) {
            out_ += u"</span>"_qs;
        }
        if (!href.isEmpty()) {
            out_ += u"</a>"_qs;
        }
    }

    // The picture carried in the page itself, at the size the text shows it.
    QString picture(const QTextImageFormat& format) {
        const QString source = pictureDataUrl(text_, format.name());
        // A picture without usable data leaves no tag behind, so the page shows no broken image.
        if (source.isEmpty()) {
            return {};
        }
        QString tag = u"<img"_qs + attribute(u"src"_qs, source);
        // A size is written only when the format states it; otherwise the browser uses the
        // picture's own.
        if (format.hasProperty(QTextFormat::ImageWidth)) {
            tag += attribute(u"width"_qs, QString::number(qRound(format.width())));
        }
        if (format.hasProperty(QTextFormat::ImageHeight)) {
            tag += attribute(u"height"_qs, QString::number(qRound(format.height())));
        }
        return tag + u'>';
    }

    const QTextDocument& text_;
    QString out_;
    // The open lists from the outermost to the innermost, which is the only one items are added
    // to.
    std::vector<OpenList> lists_;
};

}  // namespace

std::string HtmlWriter::bytes(const QTextDocument& text) {
    // toStdString encodes as UTF-8, which is the charset the page head declares; the two have to
    // change together.
    return Writer(text).page().toStdString();
}

const DocumentWriter HtmlWriter::writer = {"html", HtmlWriter::bytes, nullptr};

}  // namespace kelvo
