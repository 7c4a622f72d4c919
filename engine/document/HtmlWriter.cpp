/*
 * Turns a QTextDocument into one HTML page with inline styles. A walk over the frame tree writes
 * tables, lists, paragraphs and the runs inside them to one string, while helpers turn Qt's
 * formats into CSS declarations. The walk remembers which list is open, and whatever ends a list,
 * be it a table, a frame, the end of a cell or the end of the page, has to close it first.
 */
#include "HtmlWriter.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace kelvo {

namespace {

// Line feeds go before elements, never after the last one: Qt's reader would take a
// trailing one for a blank at the end of the text.
// Paragraphs sit flush, as in the styled text; blanks and line breaks inside them are kept.
constexpr const char16_t* pageHead =
    u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
    u"<style>\np, li { margin: 0; white-space: pre-wrap; }\n"
    u"table { border-collapse: collapse; }\ntd, th { border: 1px solid #999; padding: 2px 4px; "
    u"vertical-align: top; }\n</style>\n";

const QString emptyMarker = u"-qt-paragraph-type: empty"_qs;

// Goes character by character over the source, so the ampersands it writes are never escaped a
// second time. It serves both text and attribute values, hence the quotation mark.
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
            // Stands for an embedded object in the text; fragment() writes the img element for a
            // picture itself.
            case QChar::ObjectReplacementCharacter:
                break;
            default:
                out += c;
        }
    }
    return out;
}

QString colourOf(const QBrush& brush) {
    // HexRgb gives "#rrggbb", so any transparency of the brush is left out.
    return brush.color().name(QColor::HexRgb);
}

QString runStyle(const QTextCharFormat& format) {
    QStringList style;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty()) {
        QStringList quoted;
        for (const QString& family : families) {
            // The name goes between single quotes in CSS, so a quote inside it would end it early:
            // "O'Neil" becomes 'ONeil'.
            quoted << u'\'' + QString(family).remove(u'\'').remove(u'<').remove(u'>') + u'\'';
        }
        // A generic family ends the list, so a reader without the named fonts still keeps fixed
        // pitch apart from proportional.
        quoted << (format.fontFixedPitch() ? u"monospace"_qs : u"sans-serif"_qs);
        style << u"font-family: "_qs + quoted.join(u", "_qs);
    }
    // Zero means that the run states no point size; nothing is written then and the size is
    // inherited.
    if (format.fontPointSize() > 0) {
        style << u"font-size: "_qs + QString::number(format.fontPointSize()) + u"pt"_qs;
    }
    // Asks for the property itself, since fontWeight() gives a default even where none was set. Qt
    // 6 counts weights as CSS does, with 700 for bold.
    if (format.hasProperty(QTextFormat::FontWeight)) {
        style << u"font-weight: "_qs + QString::number(format.fontWeight());
    }
    if (format.fontItalic()) {
        style << u"font-style: italic"_qs;
    }
    // Gathered into a single declaration, because a second text-decoration would replace the
    // first: both together give "text-decoration: underline line-through".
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

QString blockStyle(const QTextBlockFormat& format) {
    QStringList style;
    // The mask removes the vertical flags. Left and unset alignment write nothing, as no branch
    // below matches them.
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
    // Zero values are left out, as the page's style already sets margins to 0. A top margin of 6
    // and an indent of 12 give "margin-top: 6px; text-indent: 12px".
    for (const auto& margin : margins) {
        const double value = format.doubleProperty(margin.property);
        if (value != 0) {
            style << QString::fromUtf16(margin.name) + u": "_qs + QString::number(value) + u"px"_qs;
        }
    }
    return style.join(u"; "_qs);
}

QString attribute(const QString& name, const QString& value) {
    // An empty value drops the whole attribute, so callers can append the result without testing
    // it. Values are escaped here and must arrive unescaped.
    return value.isEmpty() ? QString() : u' ' + name + u"=\""_qs + escaped(value) + u'"';
}

// Whatever isn't one of the three bullet styles counts as ordered: decimal, letters and Roman
// numerals alike.
bool isOrdered(const QTextList& list) {
    const QTextListFormat::Style style = list.format().style();
    return style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle &&
           style != QTextListFormat::ListSquare;
}

// Holds the page being built and the list that is open. page() moves the string out at the end, so
// an object serves for one page only.
class Writer {
  public:
    QString page(const QTextDocument& text) {
        out_ += QString::fromUtf16(pageHead);
        const QString title = text.metaInformation(QTextDocument::DocumentTitle);
        if (!title.isEmpty()) {
            out_ += u"<title>"_qs + escaped(title) + u"</title>\n"_qs;
        }
        out_ += u"</head>\n<body>"_qs;
        contents(text.rootFrame()->begin());
        // The walk closes a list only when something else follows it, so one that ends the
        // document is still open here.
        closeList();
        out_ += u"</body></html>"_qs;
        return std::move(out_);
    }

  private:
    // Blocks, tables and other frames of one frame or table cell, in order.
    void contents(QTextFrame::iterator it) {
        for (; !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                // A child frame or table isn't part of the list before it, so the list ends first
                // and the tags stay properly nested.
                closeList();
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
        out_ += u"\n<table>"_qs;
        for (int row = 0; row < table.rows(); ++row) {
            out_ += u"\n<tr>"_qs;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() != row || cell.column() != column) {
                    continue;  // covered by a cell that spans it
                }
                out_ += u"<td"_qs;
                if (cell.rowSpan() > 1) {
                    // Written only above 1, which is what HTML assumes without the attribute.
                    out_ += attribute(u"rowspan"_qs, QString::number(cell.rowSpan()));
                }
                if (cell.columnSpan() > 1) {
                    out_ += attribute(u"colspan"_qs, QString::number(cell.columnSpan()));
                }
                out_ += u'>';
                contents(cell.begin());
                // A list that ends the cell must close before the td does; left open, it would
                // also take in the first item of the next cell if that belonged to the same list.
                closeList();
                out_ += u"</td>"_qs;
            }
            out_ += u"</tr>"_qs;
        }
        out_ += u"\n</table>"_qs;
    }

    void block(const QTextBlock& block) {
        const QTextList* list = block.textList();
        // Lists are told apart by their object: neighbouring items of one list share an element,
        // while another list or a plain paragraph closes it. Lists therefore follow one another
        // and are never nested, even when they are indented in the document.
        if (list != list_) {
            closeList();
            if (list) {
                listTag_ = isOrdered(*list) ? u"ol"_qs : u"ul"_qs;
                out_ += u"\n<"_qs + listTag_ + u'>';
                list_ = list;
            }
        }
        const QString tag = list ? u"li"_qs : u"p"_qs;
        // An empty line needs a <br> to take up height in a browser; Qt's own marker tells its
        // reader that the <br> is no line of its own.
        const bool empty = block.length() <= 1;
        QString style = blockStyle(block.blockFormat());
        if (empty) {
            // Appended to whatever style the block has, for example "margin-top: 6px;
            // -qt-paragraph-type: empty".
            style = style.isEmpty() ? emptyMarker : style + u"; "_qs + emptyMarker;
        }
        out_ += u"\n<"_qs + tag + attribute(u"style"_qs, style) + u'>';
        if (empty) {
            out_ += u"<br>"_qs;
        }
        // An empty block has no fragments, so nothing follows the <br> written above.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            fragment(it.fragment());
        }
        out_ += u"</"_qs + tag + u'>';
    }

    void fragment(const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        // An anchor without an address, such as a bare link target, gets no element. The same test
        // guards the closing tag below, so the two always match.
        const QString href = format.isAnchor() ? format.anchorHref() : QString();
        if (!href.isEmpty()) {
            out_ += u"<a"_qs + attribute(u"href"_qs, href) + u'>';
        }
        // The span goes inside the link, so the run's own colour and underline win over the
        // browser's look for links.
        const QString style = runStyle(format);
        if (!style.isEmpty()) {
            out_ += u"<span"_qs + attribute(u"style"_qs, style) + u'>';
        }
        if (format.isImageFormat()) {
            // The source is the image's name as the document has it; the picture's data isn't
            // embedded here.
            out_ += u"<img"_qs + attribute(u"src"_qs, format.toImageFormat().name()) + u'>';
        }
        // For a picture the text is just its placeholder character, which escaped() drops.
        out_ += escaped(fragment.text());
        if (!style.isEmpty()) {
            out_ += u"</span>"_qs;
        }
        if (!href.isEmpty()) {
            out_ += u"</a>"_qs;
        }
    }

    void closeList() {
        // Does nothing when no list is open, so it can be called at every boundary. The tag comes
        // from listTag_, since list_ may be of either kind.
        if (list_) {
            out_ += u"\n</"_qs + listTag_ + u'>';
            list_ = nullptr;
        }
    }

    QString out_;
    // Not owned: it points into the document, which must stay unchanged while the page is written.
    const QTextList* list_ = nullptr;
    QString listTag_;
};

}  // namespace

std::string htmlBytes(const QTextDocument& text) {
    // toStdString gives UTF-8, which is the charset the page head declares.
    return Writer().page(text).toStdString();
}

}  // namespace kelvo
