/*
 * Writes a QTextDocument as a rich format or as bare characters. Rich formats are looked up by id
 * in a small table of functions that return the whole file as bytes. Plain text comes from a walk
 * over the frame tree that appends to one string, where top-level paragraphs and table rows become
 * lines and everything inside a cell is flattened to one field.
 */
#include "DocumentWriters.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "RichFormats.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/document/html/HtmlWriter.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/MarkdownStyle.h"

namespace kelvo {

namespace {

struct RichWriter {
    const char* id;
    std::string (*bytes)(const QTextDocument&);
};

// An id missing here is refused by writeRich, which compares ids exactly, case included.
const RichWriter richWriters[] = {
    {"docx", RichFormats::docxBytes},
    {"rtf", RichFormats::rtfBytes},
    {"html", htmlBytes},
};

// Qt keeps list markers out of the characters; plain text carries them as the Markdown
// renderer writes them.
QString listMarker(const QTextBlock& block) {
    // Empty for a block outside any list, so the caller can append the result without asking. A
    // numbered item whose text is "3." gives "3. ".
    const QTextList* list = block.textList();
    if (!list) {
        return {};
    }
    switch (list->format().style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            return QString::fromUtf16(MarkdownStyle::bullet.data(),
                                      static_cast<qsizetype>(MarkdownStyle::bullet.size()));
        default:
            return list->itemText(block) + u' ';
    }
}

// The characters of a document, a line per paragraph and a line per table row, its cells
// apart by tabs. A cell's paragraphs, and any table inside it, run on in one field.
class PlainLines {
  public:
    explicit PlainLines(QString& out) : out_(out) {}

    // Walks a frame in document order and descends into plain child frames, so their paragraphs
    // become lines like any others. Tables go to table() instead.
    void frame(const QTextFrame& frame) {
        for (auto it = frame.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                    this->table(*table);
                } else {
                    this->frame(*child);
                }
            } else {
                // The line feed goes before each line but the first, so the text doesn't end with
                // an extra one.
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
                // cellAt gives the same cell for every position it spans, so its text is written
                // only at its top left corner. The tabs are still written: a cell "a" over two
                // columns followed by "b" gives "a", two tabs, "b", which keeps the columns in
                // line.
                if (cell.row() == row && cell.column() == column) {
                    field(cell.begin());
                }
            }
        }
    }

    // A cell's content as one field: blanks where its paragraphs, lines and tabs were.
    void field(QTextFrame::iterator it) {
        // Shared by the whole loop, nested cells included, so that one blank goes between pieces
        // and none before the first.
        bool first = true;
        for (; !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                const auto* table = qobject_cast<const QTextTable*>(child);
                // A table inside the cell is read row by row into the same field. The loop doesn't
                // run when the child is a plain frame, which is handled below.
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

    void separate(bool& first) {
        if (!first) {
            out_ += u' ';
        }
        first = false;
    }

    // `lineBreak` also tells where the block stands: a line feed at the top level, a blank inside
    // a cell. In a cell tabs become blanks too, as a tab there would read as the start of the next
    // column. The placeholder characters of embedded objects are dropped.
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

void ConvertEngine::writeRich(const QTextDocument& text, const std::filesystem::path& file,
                              const std::string& optionId) {
    for (const RichWriter& writer : richWriters) {
        if (optionId == writer.id) {
            writeFileBytes(file, writer.bytes(text));
            return;
        }
    }
    throw ConvertError(DocumentMessages::cannotWrite(optionId));
}

std::string ConvertEngine::plainTextOf(const QTextDocument& text) {
    QString characters;
    // Only a first estimate: list markers and tabs can make the string grow past it.
    characters.reserve(text.characterCount());
    PlainLines(characters).frame(*text.rootFrame());
    return characters.toStdString();
}

}  // namespace kelvo
