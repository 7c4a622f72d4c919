/*
 * Writes a rich text document as Markdown. richModelOf turns the document into blocks;
 * MarkdownDocument goes through them in order, picks the form of each and appends it to one
 * string. Text in headings, paragraphs, list items and cells passes through a fresh InlineWriter,
 * which merges runs, escapes markup and sets delimiters, while code blocks take the plain text.
 * Numbering and indentation of a list item depend on the items before it, so other blocks end the
 * open list first, and finish has to come last.
 */
#include "MarkdownWriter.h"

#include <QFontDatabase>
#include <QImage>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/document/model/RichModel.h"

namespace kelvo {

namespace {

/// Characters that open or close inline markup wherever they stand.
constexpr QStringView inlineMarkup = u"\\`*_[]<>|~&!";
/// Characters that start a block when they open a line.
constexpr QStringView lineStartMarkup = u"#-+=>";

/// What Markdown can show of a run's look.
struct Look {
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool code = false;
    bool operator==(const Look&) const = default;
};

/// Whether `run` is set in a fixed-pitch face: marked so, or in a family that is (Qt's HTML
/// reader gives code only the family "Courier New").
bool isMonospaced(const RichRun& run) {
    if (run.fixedPitch) {
        return true;
    }
    static const QStringList known = {
        QStringLiteral("Courier New"),     QStringLiteral("Courier"),
        QStringLiteral("monospace"),       QStringLiteral("Menlo"),
        QStringLiteral("Monaco"),          QStringLiteral("Consolas"),
        QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("Noto Mono"),       QStringLiteral("Noto Sans Mono"),
    };
    // The list settles its families whether or not they are installed; for others the answer
    // depends on the fonts of the machine.
    return !run.family.isEmpty() && (known.contains(run.family, Qt::CaseInsensitive) ||
                                     QFontDatabase::isFixedPitch(run.family));
}

Look lookOf(const RichRun& run) {
    return {run.bold, run.italic, run.strikeOut, isMonospaced(run)};
}

/// The longest row of `mark` in `text`.
qsizetype longestRun(const QString& text, QChar mark) {
    // Another character sets the count back to 0: two backticks, a letter and one more backtick
    // give 2. Callers make their fence one longer than the result.
    qsizetype longest = 0;
    qsizetype current = 0;
    for (const QChar c : text) {
        current = c == mark ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    return longest;
}

// Embeds the picture as a data address, so the Markdown needs no file beside it. Without bytes
// nothing is written, not even the description.
QString pictureMarkdown(const RichPicture& picture) {
    const auto [bytes, format] = fileOf(picture);
    if (bytes.isEmpty()) {
        return {};
    }
    QString description = picture.standInFor;
    // The backslash stands first in inlineMarkup and has to: replaced later, it would double the
    // backslashes put in for the other characters.
    for (const QChar c : inlineMarkup) {
        description.replace(c, QStringLiteral("\\") + c);
    }
    // The three-argument arg fills all places in one pass, so a description that contains "%2" is
    // left as it is.
    return QStringLiteral("![%1](data:image/%2;base64,%3)")
        .arg(description, QString::fromLatin1(format), QString::fromLatin1(bytes.toBase64()));
}

/// The inline Markdown of runs: text escaped, looks as delimiters, links around their text.
class InlineWriter {
  public:
    /// `lineBreak` is what a line break inside the paragraph becomes.
    explicit InlineWriter(QString lineBreak, bool inTable = false)
        : lineBreak_(std::move(lineBreak)), inTable_(inTable) {}

    QString write(const std::vector<RichRun>& runs) {
        out_.clear();
        atLineStart_ = true;
        // Runs that look alike in Markdown go under one pair of delimiters.
        std::vector<RichRun> merged;
        // Two bold runs written apart would leave four asterisks between them, which Markdown does
        // not read as a close and an open.
        for (const RichRun& run : runs) {
            if (!merged.empty() && !run.picture && !merged.back().picture &&
                lookOf(run) == lookOf(merged.back()) && run.href == merged.back().href) {
                merged.back().text += run.text;
            } else {
                merged.push_back(run);
            }
        }
        for (std::size_t at = 0; at < merged.size();) {
            const QString& href = merged[at].href;
            std::size_t end = at;
            // Neighbouring runs with the same address form one link even when their looks differ;
            // each look then gets its delimiters inside the brackets.
            while (end < merged.size() && merged[end].href == href) {
                ++end;
            }
            if (href.isEmpty()) {
                for (; at < end; ++at) {
                    run(merged[at]);
                }
                continue;
            }
            out_ += u'[';
            atLineStart_ = false;
            for (; at < end; ++at) {
                run(merged[at]);
            }
            out_ += QStringLiteral("](") + destination(href) + u')';
        }
        return out_;
    }

  private:
    static QString destination(const QString& href) {
        // The enclosing angle brackets let the address contain blanks and parentheses. The
        // backslash is handled first, so that the escapes added after it are not doubled.
        QString escaped = href;
        escaped.replace(u'\\', QStringLiteral("\\\\"));
        escaped.replace(u'<', QStringLiteral("\\<"));
        escaped.replace(u'>', QStringLiteral("\\>"));
        return u'<' + escaped + u'>';
    }

    void run(const RichRun& run) {
        if (run.picture) {
            out_ += pictureMarkdown(*run.picture);
            atLineStart_ = false;
            return;
        }
        const QStringList lines = run.text.split(QChar::LineSeparator);
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0) {
                out_ += lineBreak_;
                atLineStart_ = true;
            }
            // Each line gets delimiters of its own: bold text of two lines is closed before the
            // break and opened anew after it.
            piece(lines[line], lookOf(run));
        }
    }

    // Leading and trailing blanks stay outside the delimiters, which would not close or open
    // beside them.
    void piece(QString text, const Look& look) {
        text.replace(u'\t', u' ');
        if (atLineStart_) {
            // Blanks opening a line would indent it into code.
            qsizetype blanks = 0;
            while (blanks < text.size() && text[blanks].isSpace()) {
                ++blanks;
            }
            text.remove(0, blanks);
        }
        // atLineStart_ stays true here, so the next run is still treated as opening the line.
        if (text.isEmpty()) {
            return;
        }
        qsizetype first = 0;
        while (first < text.size() && text[first].isSpace()) {
            ++first;
        }
        qsizetype last = text.size();
        while (last > first && text[last - 1].isSpace()) {
            --last;
        }
        out_ += text.left(first);
        // Blanks alone get no delimiters, which would show as literal characters with nothing to
        // enclose.
        if (first == last) {
            return;
        }
        const QString core = text.mid(first, last - first);
        QString open, close;
        if (look.strikeOut) {
            open += QStringLiteral("~~");
        }
        if (look.bold) {
            open += QStringLiteral("**");
        }
        if (look.italic) {
            open += u'*';
        }
        close = open;
        // Delimiters close in the opposite order. Each consists of one repeated character, so
        // reversing the string is enough: strikeout, bold and italic open as two tildes and three
        // asterisks and close as three asterisks and two tildes.
        std::reverse(close.begin(), close.end());
        out_ += open;
        if (look.code) {
            // A code span ends at a row of backticks as long as its opener, so text with a single
            // backtick inside gets a fence of two. Backslashes are literal in code, so nothing is
            // escaped.
            const QString fence(longestRun(core, u'`') + 1, u'`');
            // A backtick at either edge would join the fence. Markdown takes one blank off each
            // side again when it reads the span.
            const bool pad = core.startsWith(u'`') || core.endsWith(u'`');
            QString code = core;
            if (inTable_) {
                // A pipe ends a table's cell even inside code, unless escaped.
                code.replace(u'|', QStringLiteral("\\|"));
            }
            out_ += fence + (pad ? QStringLiteral(" ") : QString()) + code +
                    (pad ? QStringLiteral(" ") : QString()) + fence;
        } else {
            // After a delimiter the text no longer opens the line and needs no line-start escapes.
            out_ += escaped(core, atLineStart_ && open.isEmpty());
        }
        out_ += close;
        out_ += text.mid(last);
        atLineStart_ = false;
    }

    static QString escaped(const QString& text, bool lineStart) {
        QString out;
        out.reserve(text.size() + text.size() / 8);
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar c = text[at];
            if (inlineMarkup.contains(c) || (lineStart && at == 0 && lineStartMarkup.contains(c))) {
                out += u'\\';
            }
            out += c;
        }
        if (lineStart) {
            // "1." or "1)" opening a line would start a numbered list.
            qsizetype digits = 0;
            // isDigit also accepts digits of other scripts, which number no Markdown list, hence
            // the limit to ASCII. "12. a" has two digits and gets its backslash before the dot;
            // "12 a" is left alone.
            while (digits < out.size() && out[digits].isDigit() && out[digits].unicode() < 128) {
                ++digits;
            }
            if (digits > 0 && digits < out.size() && (out[digits] == u'.' || out[digits] == u')')) {
                out.insert(digits, u'\\');
            }
        }
        return out;
    }

    QString lineBreak_;
    bool inTable_ = false;
    QString out_;
    bool atLineStart_ = true;
};

/// `runs` without bold, for the heading and the table head that Markdown sets bold itself.
std::vector<RichRun> unbold(std::vector<RichRun> runs) {
    for (RichRun& run : runs) {
        run.bold = false;
    }
    return runs;
}

// True when every run is fixed-pitch text and at least one is not blank. A single proportional run
// makes the paragraph ordinary, with its fixed-pitch parts as code spans.
bool isCode(const RichParagraph& paragraph) {
    if (paragraph.headingLevel > 0 || paragraph.list) {
        return false;
    }
    bool anyText = false;
    for (const RichRun& run : paragraph.runs) {
        if (run.picture || !isMonospaced(run)) {
            return false;
        }
        anyText = anyText || !run.text.trimmed().isEmpty();
    }
    return anyText;
}

// Blank list items and headings do not count as empty, so they end a block of code instead of
// becoming blank lines in it.
bool isEmpty(const RichParagraph& paragraph) {
    if (paragraph.headingLevel > 0 || paragraph.list) {
        return false;
    }
    return std::all_of(paragraph.runs.begin(), paragraph.runs.end(), [](const RichRun& run) {
        return !run.picture && run.text.trimmed().isEmpty();
    });
}

QString plainText(const RichParagraph& paragraph) {
    QString text;
    for (const RichRun& run : paragraph.runs) {
        text += run.text;
    }
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// Every style but the three bullets counts as numbered; letters and Roman numerals come out as
// plain numbers too.
bool isOrdered(QTextListFormat::Style style) {
    return style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle &&
           style != QTextListFormat::ListSquare;
}

class MarkdownDocument {
  public:
    std::string finish() && {
        endList();
        // Blocks end with a blank line; after the last one this leaves a single line feed.
        while (out_.endsWith(u"\n\n")) {
            out_.chop(1);
        }
        return out_.toStdString();
    }

    void blocks(const std::vector<RichBlock>& blocks) {
        for (std::size_t at = 0; at < blocks.size(); ++at) {
            const RichBlock& block = blocks[at];
            if (block.table) {
                endList();
                table(*block.table);
                continue;
            }
            if (!block.paragraph) {
                continue;
            }
            const RichParagraph& paragraph = *block.paragraph;
            if (isCode(paragraph)) {
                endList();
                // Paragraphs in a fixed-pitch face one after another are one block of code.
                // Empty paragraphs between them are its blank lines.
                QStringList lines{plainText(paragraph)};
                // Looks ahead, moving `at` only when another code paragraph turns up. With code at
                // 3, a blank at 4 and code at 5, one empty line is added and `at` becomes 5. Blank
                // paragraphs after the last code go to the outer loop, which writes nothing for
                // them.
                for (std::size_t next = at + 1; next < blocks.size(); ++next) {
                    if (!blocks[next].paragraph) {
                        break;
                    }
                    if (isCode(*blocks[next].paragraph)) {
                        for (std::size_t blank = at + 1; blank < next; ++blank) {
                            lines.append(QString());
                        }
                        lines.append(plainText(*blocks[next].paragraph));
                        at = next;
                    } else if (!isEmpty(*blocks[next].paragraph)) {
                        break;
                    }
                }
                code(lines.join(u'\n'));
            } else if (paragraph.list) {
                listItem(paragraph);
            } else {
                endList();
                this->paragraph(paragraph);
            }
        }
    }

  private:
    void paragraph(const RichParagraph& paragraph) {
        if (paragraph.headingLevel > 0) {
            // A Markdown heading ends with its line, so breaks inside it become blanks.
            const QString text =
                InlineWriter(QStringLiteral(" ")).write(unbold(paragraph.runs)).trimmed();
            if (!text.isEmpty()) {
                // Markdown has six heading levels, so a level of 8 is written with six signs.
                out_ += QString(std::clamp(paragraph.headingLevel, 1, 6), u'#') + u' ' + text +
                        QStringLiteral("\n\n");
            }
            return;
        }
        // A backslash before the line feed is Markdown's hard break.
        const QString text = InlineWriter(QStringLiteral("\\\n")).write(paragraph.runs);
        if (!text.trimmed().isEmpty()) {
            out_ += text + QStringLiteral("\n\n");
        }
    }

    void code(const QString& text) {
        // Three backticks at least, and more than any row in the text, so text that contains three
        // gets a fence of four.
        const QString fence(std::max<qsizetype>(3, longestRun(text, u'`') + 1), u'`');
        out_ += fence + u'\n' + text + u'\n' + fence + QStringLiteral("\n\n");
    }

    void listItem(const RichParagraph& paragraph) {
        const RichListItem& item = *paragraph.list;
        if (inList_ && item.level == 0 && item.list != list_) {
            // Two lists one after another: a comment keeps Markdown from joining them.
            endList();
            out_ += QStringLiteral("<!-- -->\n\n");
        }
        inList_ = true;
        if (item.level == 0) {
            list_ = item.list;
        }
        // Drops the widths of deeper levels left by earlier items, and gives levels that were
        // skipped a width of 2.
        markerWidths_.resize(static_cast<std::size_t>(item.level) + 1, 2);
        // A new key starts at 0, so the first item gets 1. Counting by list and level keeps nested
        // items from disturbing the numbers around them.
        const int number = ++counts_[{item.list, item.level}];
        QString marker = QStringLiteral("- ");
        if (isOrdered(item.style)) {
            marker = QString::number(number) + QStringLiteral(". ");
        }
        markerWidths_[static_cast<std::size_t>(item.level)] = static_cast<int>(marker.size());
        int indent = 0;
        // A nested item has to line up with its parent's text: below "10. " the indent is 4, below
        // "- " it is 2.
        for (int level = 0; level < item.level; ++level) {
            indent += markerWidths_[static_cast<std::size_t>(level)];
        }
        const QString pad(indent, u' ');
        // The first run is the visible marker, which Markdown makes itself.
        const std::vector<RichRun> runs(paragraph.runs.begin() + 1, paragraph.runs.end());
        // Continued lines are indented to the item's text and so stay part of it. The blanks
        // belong to the line break itself, so the stripping of leading blanks does not touch them.
        const QString continuation = QStringLiteral("\\\n") + pad + QString(marker.size(), u' ');
        out_ += pad + marker + InlineWriter(continuation).write(runs) + u'\n';
    }

    // Does nothing when no list is open, so it can be called before any other block. Clearing
    // counts_ makes numbering start from 1 again.
    void endList() {
        if (inList_) {
            out_ += u'\n';
            inList_ = false;
            markerWidths_.clear();
            counts_.clear();
        }
    }

    void table(const RichTable& table) {
        if (table.rows.empty() || table.columns <= 0) {
            return;
        }
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            out_ += u'|';
            for (const RichCell& cell : table.rows[row]) {
                QStringList parts;
                for (const RichParagraph& paragraph : cell.paragraphs) {
                    // A cell has to fit on one line, so line breaks and paragraph ends both become
                    // break tags.
                    const QString text =
                        InlineWriter(QStringLiteral("<br>"), true)
                            .write(row == 0 ? unbold(paragraph.runs) : paragraph.runs)
                            .trimmed();
                    if (!text.isEmpty()) {
                        parts.append(text);
                    }
                }
                out_ += u' ' + parts.join(QStringLiteral("<br>")) + QStringLiteral(" |");
            }
            out_ += u'\n';
            if (row == 0) {
                out_ += u'|';
                // Markdown sees a table only if this row follows the head directly, with one entry
                // per column: two columns give "| --- | --- |".
                for (int column = 0; column < table.columns; ++column) {
                    out_ += QStringLiteral(" --- |");
                }
                out_ += u'\n';
            }
        }
        // Without the blank line, text after the table would be read as another row.
        out_ += u'\n';
    }

    QString out_;
    bool inList_ = false;
    int list_ = -1;
    std::vector<int> markerWidths_;
    std::map<std::pair<int, int>, int> counts_;
};

}  // namespace

std::string MarkdownWriter::bytes(const QTextDocument& text) {
    const RichModel model = richModelOf(text);
    MarkdownDocument document;
    document.blocks(model.blocks);
    // finish is callable only on an rvalue, hence the move; it also closes a list that is still
    // open at the end of the document.
    return std::move(document).finish();
}

const DocumentWriter MarkdownWriter::writer = {"md", MarkdownWriter::bytes, nullptr};

}  // namespace kelvo
