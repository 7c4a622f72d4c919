#include "MarkdownRenderer.h"

#include <QImage>
#include <QTextCursor>
#include <QTextTable>
#include <map>
#include <optional>
#include <tuple>

#include "MarkdownWalker.h"
#include "engine/core/ConvertError.h"
#include "engine/document/model/MarkdownStyle.h"
#include "engine/document/model/PageSetup.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/TextFaces.h"

namespace kelvo {

namespace {

const std::string tooManyParagraphs = "This document has more paragraphs than I can lay out";

using QtLengths::pixelsPerPoint;

// What the enclosing blocks of one run ask for.
struct RunStyle {
    double size = MarkdownStyle::bodySize;
    int headingLevel = 0;
    bool code = false;
    bool rule = false;
    int listDepth = 0;  // how many list items hold the run
    QString prefix;
};

// Where a run of a table goes.
struct CellPlace {
    const BlockComponent* table = nullptr;
    int row = 0;
    int column = 0;
    bool header = false;
    char alignment = 0;
};

QString fromView(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Components are walked innermost first: an item takes the marker of its own list, the
// innermost one, and every list item around it indents it one level further.
RunStyle styleOf(const MarkdownRun& run) {
    RunStyle style;
    bool itemSeen = false;
    const std::size_t count = run.components.size();
    for (std::size_t index = 0; index < count; ++index) {
        const BlockComponent& component = run.components[index];
        switch (component.kind) {
            case BlockKind::header:
                style.headingLevel = component.value;
                style.size = MarkdownStyle::headingSize(component.value);
                break;
            case BlockKind::listItem:
                ++style.listDepth;
                if (!itemSeen) {
                    itemSeen = true;
                    const bool ordered = index + 1 < count &&
                                         run.components[index + 1].kind == BlockKind::orderedList;
                    style.prefix = ordered ? QString::number(component.value) +
                                                 fromView(MarkdownStyle::numberSeparator)
                                           : fromView(MarkdownStyle::bullet);
                }
                break;
            case BlockKind::codeBlock:
                style.code = true;
                break;
            case BlockKind::blockQuote:
                if (style.prefix.isEmpty()) {
                    style.prefix = fromView(MarkdownStyle::quoteIndent);
                }
                break;
            case BlockKind::thematicBreak:
                style.rule = true;
                break;
            default:
                break;
        }
    }
    return style;
}

// The cell of the innermost table around the run; no table when none holds it.
CellPlace cellOf(const MarkdownRun& run) {
    CellPlace place;
    for (const BlockComponent& component : run.components) {
        switch (component.kind) {
            case BlockKind::tableCell:
                place.column = component.value;
                place.alignment = component.alignment;
                break;
            case BlockKind::tableHeaderRow:
            case BlockKind::tableRow:
                place.row = component.value;
                place.header = component.kind == BlockKind::tableHeaderRow;
                break;
            case BlockKind::table:
                place.table = &component;
                return place;
            default:
                break;
        }
    }
    return place;
}

Qt::Alignment alignmentOf(char alignment) {
    switch (alignment) {
        case 'c':
            return Qt::AlignHCenter;
        case 'r':
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// Font look-ups go through the font database; a long document asks for few distinct faces.
class FaceCache {
  public:
    const QFont& face(double size, bool bold, bool monospaced, bool italic) {
        const auto key = std::make_tuple(size, bold, monospaced, italic);
        auto found = faces_.find(key);
        if (found == faces_.end()) {
            QFont font = monospaced ? TextFaces::monospaced(size - MarkdownStyle::codeShrink, bold)
                                    : TextFaces::proportional(size, bold);
            if (italic) {
                font = TextFaces::italicOf(font);
            }
            found = faces_.emplace(key, font).first;
        }
        return found->second;
    }

  private:
    std::map<std::tuple<double, bool, bool, bool>, QFont> faces_;
};

class Renderer {
  public:
    explicit Renderer(QTextDocument& text)
        : text_(text),
          cursor_(&text),
          // Only a document that bounds what it loads may look for pictures at all.
          pictures_(dynamic_cast<ResourceLimitedDocument*>(&text) != nullptr) {
        prefixFormat_.setFont(TextFaces::system(MarkdownStyle::prefixSize));
    }

    void run(const MarkdownRun& run) {
        const RunStyle style = styleOf(run);
        const CellPlace cell = cellOf(run);
        std::optional<long> block;
        if (!run.components.empty()) {
            block = run.components.front().identity;
        }
        if (block != lastBlock_) {
            countBlock();
            if (cell.table) {
                enterCell(cell);
            } else {
                leaveTable();
                startBlock(style);
            }
            lastBlock_ = block;
        }
        if (style.rule || (run.characters.empty() && run.image.empty())) {
            return;
        }
        const bool bold = style.headingLevel > 0 || cell.header ||
                          (run.inlineIntent & InlineIntent::stronglyEmphasized);
        const bool monospaced = style.code || (run.inlineIntent & InlineIntent::code);
        const bool italic = run.inlineIntent & InlineIntent::emphasized;
        QTextCharFormat format;
        format.setFont(faces_.face(style.size, bold, monospaced, italic));
        if (run.inlineIntent & InlineIntent::strikethrough) {
            format.setFontStrikeOut(true);
        }
        if (!run.link.empty()) {
            format.setAnchor(true);
            format.setAnchorHref(fromUtf8(run.link));
        }
        if (!run.image.empty()) {
            picture(run, format);
        } else {
            cursor_.insertText(fromUtf8(run.characters), format);
        }
        started_ = true;
    }

  private:
    // A new block outside tables: the blank lines before it, its format and its prefix.
    void startBlock(const RunStyle& style) {
        if (started_) {
            // The empty block after a table is a blank line already; a rule is drawn at the
            // foot of an empty line, which stands for the blank line before it.
            int breaks = style.code || style.rule ? 1 : 2;
            if (blankBefore_) {
                --breaks;
            }
            for (int index = 0; index < breaks; ++index) {
                cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
            }
        }
        blankBefore_ = false;
        QTextBlockFormat format;
        if (style.headingLevel > 0) {
            format.setHeadingLevel(style.headingLevel);
        }
        if (style.listDepth > 1) {
            format.setIndent(style.listDepth - 1);
        }
        if (style.rule) {
            // A thin line at the foot of an otherwise empty line.
            format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                               QTextLength(QTextLength::PercentageLength, 100));
            started_ = true;
        }
        cursor_.setBlockFormat(format);
        if (!style.prefix.isEmpty()) {
            cursor_.insertText(style.prefix, prefixFormat_);
            started_ = true;
        }
    }

    // Puts the cursor at the end of the run's cell, making its table on its first cell.
    void enterCell(const CellPlace& cell) {
        if (!table_ || tableIdentity_ != cell.table->identity) {
            leaveTable();
            // Qt keeps the block the table goes into before the table: one blank line.
            if (started_ && !blankBefore_) {
                cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
            }
            cursor_.setBlockFormat(QTextBlockFormat());
            blankBefore_ = false;
            QTextTableFormat format;
            format.setBorder(1);
            format.setBorderBrush(QColor(MarkdownStyle::tableRuleGrey));
            format.setCellPadding(MarkdownStyle::cellPadding * pixelsPerPoint);
            format.setCellSpacing(0);
            format.setHeaderRowCount(1);
            format.setAlignment(Qt::AlignLeft);
            // Qt gives the empty lines around a table no height: the table keeps a line's
            // room above and below itself instead, as a paragraph's blank lines would.
            format.setTopMargin(MarkdownStyle::bodySize * pixelsPerPoint);
            format.setBottomMargin(MarkdownStyle::bodySize * pixelsPerPoint);
            const int rows = std::max(cell.table->rows, 1);
            const int columns = std::max(cell.table->value, 1);
            // Each cell costs what a paragraph does; the cells are counted as they fill.
            if (static_cast<long long>(rows) * columns > RichLimits::maxParagraphs - blocks_) {
                throw ConvertError(tooManyParagraphs);
            }
            table_ = cursor_.insertTable(rows, columns, format);
            tableIdentity_ = cell.table->identity;
        }
        if (cell.row >= table_->rows() || cell.column >= table_->columns()) {
            return;  // the parser gave more than it counted: keep to the table's own cells
        }
        cursor_ = table_->cellAt(cell.row, cell.column).lastCursorPosition();
        QTextBlockFormat format;
        format.setAlignment(alignmentOf(cell.alignment));
        cursor_.setBlockFormat(format);
        started_ = true;
    }

    // Moves on past the table being filled, to the empty line Qt keeps after it.
    void leaveTable() {
        if (!table_) {
            return;
        }
        cursor_ = table_->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        table_ = nullptr;
        blankBefore_ = true;
    }

    // A picture at its own size, narrowed to the column; left out when it cannot be shown.
    void picture(const MarkdownRun& run, const QTextCharFormat& look) {
        if (!pictures_) {
            cursor_.insertText(fromUtf8(run.characters), look);
            return;
        }
        const QString name = fromUtf8(run.image);
        const QImage image =
            text_.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QTextImageFormat format;
        format.merge(look);
        format.setName(name);
        const double column = PageSetup::columnWidth * pixelsPerPoint;
        if (!image.isNull() && image.width() > column) {
            format.setWidth(column);
            format.setHeight(image.height() * column / image.width());
        }
        cursor_.insertImage(format);
    }

    void countBlock() {
        if (++blocks_ > RichLimits::maxParagraphs) {
            throw ConvertError(tooManyParagraphs);
        }
    }

    QTextDocument& text_;
    QTextCursor cursor_;
    const bool pictures_;
    QTextCharFormat prefixFormat_;
    FaceCache faces_;
    std::optional<long> lastBlock_;
    bool started_ = false;
    bool blankBefore_ = false;  // the current empty block is a blank line already
    QTextTable* table_ = nullptr;
    long tableIdentity_ = 0;
    int blocks_ = 0;
};

}  // namespace

void ConvertEngine::markdown(std::string_view source, QTextDocument& text) {
    text.clear();
    text.setUndoRedoEnabled(false);
    Renderer renderer(text);
    walkMarkdown(source, [&](const MarkdownRun& run) { renderer.run(run); });
}

}  // namespace kelvo
