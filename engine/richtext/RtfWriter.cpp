/*
 * Writes a QTextDocument as RTF by way of the rich model. Body turns the model's blocks into
 * control words and asks Tables for the number of each font and colour it meets, so the tables
 * fill while the body is written. The header, which stands first in the output, can therefore be
 * made only after the last block.
 */
#include "RtfWriter.h"

#include <QStringList>

#include "RichModel.h"

namespace kelvo {

namespace {

// 483 points at 20 twips each, 9660 twips, which table() divides among the columns.
constexpr int columnTwips = (595 - 2 * 56) * 20;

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

// Numbers fonts and colours in order of first use. A number already handed out stands in the
// body's text, so entries may be added but not moved or removed.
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
        // Leaves out the alpha, which the colour table can't express, so colours that differ in
        // nothing else share an entry.
        const QRgb rgb = colour.rgb() & 0xFFFFFF;
        const qsizetype found = colours_.indexOf(rgb);
        // Index 0 of the colour table is the automatic colour.
        if (found >= 0) {
            return static_cast<int>(found + 1);
        }
        colours_.append(rgb);
        // The size after appending is the new entry's place plus one: the first colour gets 1.
        return static_cast<int>(colours_.size());
    }
    std::string header() const {
        std::string out = "{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
            // A semicolon ends a font table entry, so one inside a family name would cut it short.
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
    Body(Tables& tables, int defaultHalfPoints)
        : tables_(tables), defaultHalfPoints_(defaultHalfPoints) {}

    void paragraph(const RichParagraph& paragraph, bool inTable);
    // Separate from paragraph() because the last paragraph of a cell or of the document must go
    // without it.
    void newParagraph() { out_ += "\\par\n"; }
    void table(const RichTable& table);
    const std::string& text() const { return out_; }

  private:
    void run(const RichRun& run);

    Tables& tables_;
    int defaultHalfPoints_;
    std::string out_;
};

void Body::paragraph(const RichParagraph& paragraph, bool inTable) {
    // Resets paragraph and character settings, so nothing carries over from the paragraph before
    // and just the differences need writing.
    out_ += "\\pard\\plain";
    if (inTable) {
        out_ += "\\intbl";
    }
    if (paragraph.headingLevel > 0) {
        // Heading levels count from 1 and outline levels from 0, so heading 1 is written as
        // \outlinelevel0.
        out_ += "\\outlinelevel" + std::to_string(std::min(paragraph.headingLevel, 6) - 1);
    }
    if (paragraph.spaceBeforeTwips > 0) {
        out_ += "\\sb" + std::to_string(paragraph.spaceBeforeTwips);
    }
    if (paragraph.spaceAfterTwips > 0) {
        out_ += "\\sa" + std::to_string(paragraph.spaceAfterTwips);
    }
    if (paragraph.alignment & Qt::AlignHCenter) {
        out_ += "\\qc";
    } else if (paragraph.alignment & Qt::AlignRight) {
        out_ += "\\qr";
    } else if (paragraph.alignment & Qt::AlignJustify) {
        out_ += "\\qj";
    }
    // Ends the last control word; a reader takes this space as part of it and not as text.
    out_ += ' ';
    for (const RichRun& each : paragraph.runs) {
        run(each);
    }
}

void Body::run(const RichRun& run) {
    // A run without a family keeps the document's default font (\deff, set by \plain).
    std::string controls =
        run.family.isEmpty() ? std::string() : "\\f" + std::to_string(tables_.font(run.family));
    // Written for each run, because \plain resets the size to RTF's own default and not the
    // document's. RTF counts half points, so 11.5 points becomes \fs23.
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
        // The target and the shown text are sibling groups of one field. The \* lets a reader that
        // doesn't know the instruction skip it and still show the text.
        out_ += "{\\field{\\*\\fldinst{HYPERLINK \"";
        appendEscaped(out_, target);
        out_ += "\"}}{\\fldrslt{" + controls + ' ';
        appendEscaped(out_, run.text);
        out_ += "}}}";
        return;
    }
    // The run's own braces end its formatting, so no control words are needed to switch bold or
    // colour off again.
    out_ += '{' + controls + ' ';
    appendEscaped(out_, run.text);
    out_ += '}';
}

void Body::table(const RichTable& table) {
    // At least one column, as the width is divided by this.
    const int columns = std::max(table.columns, 1);
    for (const auto& row : table.rows) {
        out_ += "\\trowd\\trgaph108";
        for (int column = 1; column <= columns; ++column) {
            // \cellx gives a cell's right edge, not its width. Multiplying before dividing keeps
            // rounding from adding up: nine columns end at 1073, 2146, 3220 and so on to exactly
            // 9660.
            out_ += "\\cellx" + std::to_string(columnTwips * column / columns);
        }
        out_ += '\n';
        for (const RichCell& each : row) {
            const auto& cell = each.paragraphs;
            for (std::size_t i = 0; i < cell.size(); ++i) {
                paragraph(cell[i], true);
                // \cell ends the cell's last paragraph, so a \par there would add an empty line.
                if (i + 1 < cell.size()) {
                    newParagraph();
                }
            }
            if (cell.empty()) {
                // An empty cell still needs a paragraph marked as in the table before its \cell,
                // or the row would come out a cell short.
                out_ += "\\pard\\plain\\intbl ";
            }
            out_ += "\\cell\n";
        }
        out_ += "\\row\n";
    }
    out_ += "\\pard\n";
}

}  // namespace

std::string RtfWriter::bytes(const QTextDocument& text) {
    const RichModel model = richModelOf(text);
    Tables tables;
    std::string defaultFont;
    if (!model.defaultFamily.isEmpty()) {
        // Asked for before the body is written, so the default family gets number 0.
        defaultFont = "\\deff" + std::to_string(tables.font(model.defaultFamily));
    }
    Body body(tables, qRound(model.defaultPointSize * 2));
    for (std::size_t i = 0; i < model.blocks.size(); ++i) {
        const RichBlock& block = model.blocks[i];
        if (block.paragraph) {
            body.paragraph(*block.paragraph, false);
            // The last paragraph ends with the document, so no empty one follows it.
            if (i + 1 < model.blocks.size()) {
                body.newParagraph();
            }
        } else if (block.table) {
            body.table(*block.table);
        }
    }
    return "{\\rtf1\\ansi\\ansicpg1252\\uc1" + defaultFont + '\n' + tables.header() + body.text() +
           "}\n";
}

}  // namespace kelvo
