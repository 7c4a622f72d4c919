#include "RtfWriter.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/PageSetup.h"
#include "engine/document/model/RichModel.h"

namespace kelvo {

namespace {

// A picture's data is written as hexadecimal lines of this many bytes.
constexpr int pictureBytesPerLine = 64;
// Each list level indents by a quarter inch.
constexpr int listLevelTwips = 360;
using OfficeUnits::maxTwips;
// Cells are drawn with a thin grid, as tables are printed.
constexpr const char* cellBorders =
    "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
    "\\clbrdrr\\brdrs\\brdrw10";

/// Escapes `text` for RTF: the three special characters, tabs and line breaks as control
/// words, and everything outside ASCII as \uN with a "?" fallback (\uc1).
void appendEscaped(std::string& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == u'\t') {
            out += "\\tab ";
        } else if (code == QChar::LineSeparator) {
            out += "\\line ";
        } else if (code == PageFrame::pageNumberField) {
            out += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
        } else if (code == PageFrame::pageCountField) {
            out += "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
        } else if (code < 0x20) {
            continue;
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            // RTF's \u takes a signed 16-bit number; surrogate halves go one by one.
            out += "\\u" + std::to_string(static_cast<int16_t>(code)) + '?';
        }
    }
}

class Tables {
  public:
    int font(const QString& family) {
        const qsizetype found = fonts_.indexOf(family);
        if (found >= 0) {
            return static_cast<int>(found);
        }
        fonts_.append(family);
        return static_cast<int>(fonts_.size() - 1);
    }
    int colour(const QColor& colour) {
        const QRgb rgb = colour.rgb() & 0xFFFFFF;
        const qsizetype found = colours_.indexOf(rgb);
        // Index 0 of the colour table is the automatic colour.
        if (found >= 0) {
            return static_cast<int>(found + 1);
        }
        colours_.append(rgb);
        return static_cast<int>(colours_.size());
    }
    std::string header() const {
        std::string out = "{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
            appendEscaped(out, QString(fonts_[i]).remove(u';'));
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (const QRgb rgb : colours_) {
            out += "\\red" + std::to_string(qRed(rgb)) + "\\green" + std::to_string(qGreen(rgb)) +
                   "\\blue" + std::to_string(qBlue(rgb)) + ";";
        }
        out += "}\n";
        return out;
    }

  private:
    QStringList fonts_;
    QList<QRgb> colours_;
};

class Body {
  public:
    Body(Tables& tables, int defaultHalfPoints, int columnTwips)
        : tables_(tables),
          defaultHalfPoints_(defaultHalfPoints),
          defaultColumnTwips_(columnTwips) {}

    void paragraph(const RichParagraph& paragraph, bool inTable);
    void newParagraph() { out_ += "\\par\n"; }
    /// The footnotes the marks that cite them open, in a \\footnote group each.
    void setNotes(const std::vector<RichNote>& notes) {
        for (std::size_t index = 0; index < notes.size(); ++index) {
            notes_[notes[index].number] = {&notes[index], static_cast<int>(index)};
        }
    }
    bool writesNote(int number) const { return notes_.count(number) > 0; }
    void table(const RichTable& table);
    const std::string& text() const { return out_; }

  private:
    void run(const RichRun& run);
    void picture(const RichPicture& picture);
    void cell(const std::vector<RichParagraph>& paragraphs);
    void note(const std::string& controls, const RichRun& run);

    struct NoteAt {
        const RichNote* note;
        int index;  // in the notes, from 0
    };
    std::map<int, NoteAt> notes_;  // by number
    bool inNote_ = false;
    std::string opening_;  // what the next paragraph's text starts with
    Tables& tables_;
    int defaultHalfPoints_;
    int defaultColumnTwips_;
    std::string out_;
};

/// The alignment word of a paragraph: RTF's left and right are the page's, where Qt's are
/// the line's start and end in right-to-left text unless marked absolute.
std::string alignmentWord(Qt::Alignment alignment, bool rightToLeft) {
    if (alignment & Qt::AlignHCenter) {
        return "\\qc";
    }
    if (alignment & Qt::AlignJustify) {
        return "\\qj";
    }
    bool right = alignment & Qt::AlignRight;
    if (rightToLeft && !(alignment & Qt::AlignAbsolute)) {
        right = !right;
    }
    return right ? "\\qr" : (rightToLeft ? "\\ql" : "");
}

std::string twipsWord(const char* word, int twips) {
    return twips != 0 ? word + std::to_string(twips) : std::string();
}

void Body::paragraph(const RichParagraph& paragraph, bool inTable) {
    out_ += "\\pard\\plain";
    if (inTable) {
        out_ += "\\intbl";
    } else if (paragraph.pageBreakBefore) {
        out_ += "\\pagebb";
    }
    if (paragraph.headingLevel > 0) {
        out_ += "\\outlinelevel" + std::to_string(std::min(paragraph.headingLevel, 6) - 1);
    }
    out_ += twipsWord("\\sb", paragraph.spaceBeforeTwips);
    out_ += twipsWord("\\sa", paragraph.spaceAfterTwips);
    // A list item's marker is its text: its level gives the indent, the marker hanging in it.
    const int listIndentTwips = paragraph.list ? listLevelTwips * (paragraph.list->level + 1) : 0;
    out_ += twipsWord("\\li", std::min(paragraph.leftIndentTwips + listIndentTwips, maxTwips));
    out_ += twipsWord("\\ri", paragraph.rightIndentTwips);
    out_ += twipsWord("\\fi", paragraph.list && paragraph.firstLineIndentTwips == 0
                                  ? -listLevelTwips
                                  : paragraph.firstLineIndentTwips);
    if (paragraph.rightToLeft) {
        out_ += "\\rtlpar";
    }
    out_ += alignmentWord(paragraph.alignment, paragraph.rightToLeft);
    out_ += ' ' + std::exchange(opening_, std::string());
    for (const RichRun& each : paragraph.runs) {
        run(each);
    }
}

void Body::picture(const RichPicture& picture) {
    // The reader's own PNG or JPEG goes out as it came; any other picture as PNG.
    QByteArray bytes = picture.bytes;
    bool jpeg = picture.bytesFormat == "jpeg";
    if (bytes.isEmpty()) {
        QBuffer png(&bytes);
        png.open(QIODevice::WriteOnly);
        picture.image.save(&png, "PNG");
        jpeg = false;
    }
    if (bytes.isEmpty()) {
        return;
    }
    out_ += jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
    out_ += "\\picw" + std::to_string(picture.image.width()) + "\\pich" +
            std::to_string(picture.image.height()) + "\\picwgoal" +
            std::to_string(std::clamp(qRound(picture.points.width() * 20), 1, maxTwips)) +
            "\\pichgoal" +
            std::to_string(std::clamp(qRound(picture.points.height() * 20), 1, maxTwips)) + '\n';
    static constexpr char digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out_ += digits[byte >> 4];
        out_ += digits[byte & 15];
        if ((i + 1) % pictureBytesPerLine == 0) {
            out_ += '\n';
        }
    }
    out_ += "}";
}

void Body::run(const RichRun& run) {
    if (run.picture) {
        picture(*run.picture);
        return;
    }
    // A run without a family keeps the document's default font (\deff, set by \plain).
    std::string controls =
        run.family.isEmpty() ? std::string() : "\\f" + std::to_string(tables_.font(run.family));
    controls +=
        "\\fs" + std::to_string(run.pointSize > 0 ? qRound(run.pointSize * 2) : defaultHalfPoints_);
    if (run.bold) {
        controls += "\\b";
    }
    if (run.italic) {
        controls += "\\i";
    }
    if (run.underline) {
        controls += "\\ul";
    }
    if (run.strikeOut) {
        controls += "\\strike";
    }
    if (run.superscript) {
        controls += "\\super";
    } else if (run.subscript) {
        controls += "\\sub";
    }
    if (run.colour) {
        controls += "\\cf" + std::to_string(tables_.colour(*run.colour));
    }
    if (!run.href.isEmpty()) {
        // The field quotes its target, so a quote inside is written as the URL escape.
        QString target = run.href;
        target.replace(u'"', QStringLiteral("%22"));
        out_ += "{\\field{\\*\\fldinst{HYPERLINK \"";
        appendEscaped(out_, target);
        out_ += "\"}}{\\fldrslt{" + controls + ' ';
        appendEscaped(out_, run.text);
        out_ += "}}}";
        return;
    }
    if (run.footnote > 0 && !inNote_ && writesNote(run.footnote)) {
        note(controls, run);
        return;
    }
    out_ += '{' + controls + ' ';
    appendEscaped(out_, run.text);
    out_ += '}';
}

void Body::note(const std::string& controls, const RichRun& run) {
    // The reader's own number is \chftn; a mark of the document's own is written as it is.
    const NoteAt& at = notes_.at(run.footnote);
    std::string mark = "\\chftn";
    if (at.note->mark != QString::number(at.index + 1)) {
        mark.clear();
        appendEscaped(mark, at.note->mark);
    }
    out_ += '{' + controls + ' ' + mark + "}{\\footnote";
    inNote_ = true;
    for (std::size_t index = 0; index < at.note->paragraphs.size(); ++index) {
        if (index > 0) {
            newParagraph();
        }
        if (index == 0) {
            opening_ = "{\\super " + mark + "} ";  // the note's mark opens its first paragraph
        }
        paragraph(at.note->paragraphs[index], false);
    }
    inNote_ = false;
    out_ += '}';
}

void Body::cell(const std::vector<RichParagraph>& paragraphs) {
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        paragraph(paragraphs[i], true);
        if (i + 1 < paragraphs.size()) {
            newParagraph();
        }
    }
    if (paragraphs.empty()) {
        out_ += "\\pard\\plain\\intbl ";
    }
    out_ += "\\cell\n";
}

void Body::table(const RichTable& table) {
    const int columns = std::max(table.columns, 1);
    // The right edge of each column; columns without a width share what the others leave.
    int fixedTwips = 0;
    int freeColumns = 0;
    for (int column = 0; column < columns; ++column) {
        const double points = static_cast<std::size_t>(column) < table.columnWidths.size()
                                  ? table.columnWidths[column]
                                  : 0;
        if (points > 0) {
            fixedTwips += qRound(points * 20);
        } else {
            ++freeColumns;
        }
    }
    const int shareTwips =
        freeColumns > 0
            ? std::max(defaultColumnTwips_ - fixedTwips, 360 * freeColumns) / freeColumns
            : 0;
    std::vector<int> edges;
    int right = 0;
    for (int column = 0; column < columns; ++column) {
        const double points = static_cast<std::size_t>(column) < table.columnWidths.size()
                                  ? table.columnWidths[column]
                                  : 0;
        right += points > 0 ? std::clamp(qRound(points * 20), 1, maxTwips) : shareTwips;
        edges.push_back(right);
    }
    for (const std::vector<RichCell>& row : table.rows) {
        out_ += "\\trowd\\trgaph108";
        // A cell spanning columns is one wide cell; one spanning rows goes on below as merged
        // cells of its width.
        std::vector<const std::vector<RichParagraph>*> cells;
        static const std::vector<RichParagraph> none;
        for (int column = 0; column < columns && column < static_cast<int>(row.size());) {
            const RichCell& cell = row[column];
            const bool coveredFromAbove = cell.covered() && cell.column == column;
            if (cell.covered() && !coveredFromAbove) {
                ++column;  // inside a wide cell already written
                continue;
            }
            const RichCell& owner =
                coveredFromAbove && static_cast<std::size_t>(cell.row) < table.rows.size() &&
                        static_cast<std::size_t>(cell.column) < table.rows[cell.row].size()
                    ? table.rows[cell.row][cell.column]
                    : cell;
            const int end = std::clamp(column + owner.columnSpan, column + 1, columns);
            if (coveredFromAbove) {
                out_ += "\\clvmrg";
            } else if (cell.rowSpan > 1) {
                out_ += "\\clvmgf";
            }
            if (owner.background) {
                out_ += "\\clcbpat" + std::to_string(tables_.colour(*owner.background));
            }
            out_ += cellBorders;
            out_ += "\\cellx" + std::to_string(edges[end - 1]);
            cells.push_back(coveredFromAbove ? &none : &cell.paragraphs);
            column = end;
        }
        out_ += '\n';
        for (const auto* paragraphs : cells) {
            cell(*paragraphs);
        }
        out_ += "\\row\n";
    }
}

/// The width of the page's text column, in twips.
int columnTwipsOf(const PageFrame& frame) {
    const double points =
        frame.paper && frame.margins
            ? frame.paper->width() - frame.margins->left() - frame.margins->right()
            : PageSetup::columnWidth;
    return std::clamp(qRound(points * 20), 1440, maxTwips);
}

/// A header or footer group for `html`, empty when there is none.
std::string pagePartOf(const char* word, const QString& html, Tables& tables,
                       int defaultHalfPoints) {
    if (html.isEmpty()) {
        return {};
    }
    QTextDocument part;
    part.setHtml(html);
    const RichModel model = richModelOf(part);
    Body body(tables, defaultHalfPoints, columnTwipsOf(PageFrame{}));
    for (const RichBlock& block : model.blocks) {
        if (block.paragraph) {
            body.paragraph(*block.paragraph, false);
            body.newParagraph();
        }
    }
    return std::string("{\\") + word + ' ' + body.text() + "}\n";
}

/// The page size and margins a document states, in twips; empty when it states none.
std::string pageWordsOf(const PageFrame& frame) {
    std::string words;
    const auto twips = [](double points) { return std::to_string(qRound(points * 20)); };
    if (frame.paper) {
        words +=
            "\\paperw" + twips(frame.paper->width()) + "\\paperh" + twips(frame.paper->height());
    }
    if (frame.margins) {
        words += "\\margl" + twips(frame.margins->left()) + "\\margr" +
                 twips(frame.margins->right()) + "\\margt" + twips(frame.margins->top()) +
                 "\\margb" + twips(frame.margins->bottom());
    }
    return words.empty() ? words : words + '\n';
}

}  // namespace

std::string RtfWriter::bytes(const QTextDocument& text) {
    const RichModel model = richModelOf(text);
    Tables tables;
    std::string defaultFont;
    if (!model.defaultFamily.isEmpty()) {
        defaultFont = "\\deff" + std::to_string(tables.font(model.defaultFamily));
    }
    const int defaultHalfPoints = qRound(model.defaultPointSize * 2);
    const PageFrame frame = pageFrameOf(text);
    std::string page = pageWordsOf(frame) +
                       pagePartOf("header", frame.headerHtml, tables, defaultHalfPoints) +
                       pagePartOf("footer", frame.footerHtml, tables, defaultHalfPoints);
    if (frame.ownFirstPage) {
        page += "\\titlepg\n" +
                pagePartOf("headerf", frame.firstPageHeaderHtml, tables, defaultHalfPoints) +
                pagePartOf("footerf", frame.firstPageFooterHtml, tables, defaultHalfPoints);
    }
    Body body(tables, defaultHalfPoints, columnTwipsOf(frame));
    body.setNotes(model.notes);
    // The notes' paragraphs go with the marks that cite them.
    std::vector<const RichBlock*> blocks;
    for (const RichBlock& block : model.blocks) {
        if (!block.paragraph || !body.writesNote(block.paragraph->footnote)) {
            blocks.push_back(&block);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const RichBlock& block = *blocks[i];
        if (block.paragraph) {
            body.paragraph(*block.paragraph, false);
            // The last paragraph ends with the document, so no empty one follows it.
            if (i + 1 < blocks.size()) {
                body.newParagraph();
            }
        } else if (block.table) {
            body.table(*block.table);
        }
    }
    return "{\\rtf1\\ansi\\ansicpg1252\\uc1" + defaultFont + '\n' + tables.header() + page +
           body.text() + "}\n";
}

const DocumentWriter RtfWriter::writer = {"rtf", RtfWriter::bytes, nullptr};

}  // namespace kelvo
