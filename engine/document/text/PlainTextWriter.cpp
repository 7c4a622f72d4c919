/*
 * Flattens a styled document into UTF-8 plain text by walking its frames recursively from the
 * root. Paragraphs and table rows each start a line, while the content of a table cell is squeezed
 * into a single tab-separated field. The whole walk appends to one string and shares one flag for
 * whether a line has been started, so nested frames continue the same sequence of lines.
 */
#include "PlainTextWriter.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "engine/document/model/ListNumbering.h"
#include "engine/document/model/MarkdownStyle.h"

namespace kelvo {

namespace {

// Qt keeps list markers out of the characters; plain text carries them as the Markdown
// renderer writes them.
QString listMarker(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) {
        return {};
    }
    // A marker held by the block's own format wins over the one Qt would work out from the list.
    if (const QString counted = ListMarkers::markerOf(block.blockFormat()); !counted.isEmpty()) {
        return counted + u' ';
    }
    switch (list->format().style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            return QString::fromUtf16(MarkdownStyle::bullet.data(),
                                      static_cast<qsizetype>(MarkdownStyle::bullet.size()));
        default:
            // Qt numbers the item by its place in the list, so a third decimal item gives "3." and
            // then the blank.
            return list->itemText(block) + u' ';
    }
}

// The characters of a document, a line per paragraph and a line per table row, its cells
// apart by tabs. A cell's paragraphs, and any table inside it, run on in one field.
class PlainLines {
  public:
    explicit PlainLines(QString& out) : out_(out) {}

    void frame(const QTextFrame& frame) {
        for (auto it = frame.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                    this->table(*table);
                } else {
                    this->frame(*child);
                }
            } else {
                // The break goes before a line, not after it, and an empty paragraph still takes
                // one: "a", "" and "b" become "a\n\nb".
                newLine();
                block(it.currentBlock(), u'\n');
            }
        }
    }

  private:
    void table(const QTextTable& table) {
        for (int row = 0; row < table.rows(); ++row) {
            newLine();
            for (int column = 0; column < table.columns(); ++column) {
                if (column > 0) {
                    out_ += u'\t';
                }
                const QTextTableCell cell = table.cellAt(row, column);
                // Qt returns the same merged cell for every position it covers, so its text is
                // written only at its top-left one. The tabs are still written: "a" across two
                // columns and then "x" gives "a\t\tx", which keeps later columns aligned.
                if (cell.row() == row && cell.column() == column) {
                    field(cell.begin());
                }
            }
        }
    }

    // A cell's content as one field: blanks where its paragraphs, lines and tabs were.
    void field(QTextFrame::iterator it) {
        bool first = true;
        for (; !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                const auto* table = qobject_cast<const QTextTable*>(child);
                // A child frame that isn't a table makes `table` null, which skips this loop and
                // leaves the frame to the branch below.
                for (int row = 0; table && row < table->rows(); ++row) {
                    for (int column = 0; column < table->columns(); ++column) {
                        const QTextTableCell cell = table->cellAt(row, column);
                        if (cell.row() == row && cell.column() == column) {
                            separate(first);
                            field(cell.begin());
                        }
                    }
                }
                if (!table) {
                    separate(first);
                    field(child->begin());
                }
            } else if (it.currentBlock().length() > 1) {
                separate(first);
                block(it.currentBlock(), u' ');
            }
        }
    }

    // Each call of field() has its own `first`, so blanks fall between the parts of a field and
    // not before the first.
    void separate(bool& first) {
        if (!first) {
            out_ += u' ';
        }
        first = false;
    }

    void block(const QTextBlock& block, QChar lineBreak) {
        out_ += listMarker(block);
        for (const QChar c : block.text()) {
            if (c == QChar::LineSeparator) {
                out_ += lineBreak;
            } else if (c == u'\t' && lineBreak != u'\n') {
                out_ += u' ';
            } else if (c != QChar::ObjectReplacementCharacter) {
                out_ += c;
            }
        }
    }

    void newLine() {
        if (started_) {
            out_ += u'\n';
        }
        started_ = true;
    }

    QString& out_;
    bool started_ = false;
};

}  // namespace

std::string PlainTextWriter::bytes(const QTextDocument& text) {
    QString characters;
    // Only a starting size: list markers can make the text longer, and the string then grows.
    characters.reserve(text.characterCount());
    PlainLines(characters).frame(*text.rootFrame());
    return characters.toStdString();
}

const DocumentWriter PlainTextWriter::writer = {"txt", PlainTextWriter::bytes, nullptr};

}  // namespace kelvo
