/*
 * Lets tests read a file into a QTextDocument and ask simple questions about it. readRich gives
 * the document, plainOf flattens it to text, and the lookup helpers find a needle and report the
 * format, heading level or block at its first match. QTextDocument::find ignores case by default
 * and searches within one block, so needles should be distinctive and must not span paragraphs.
 * The remaining helpers fetch pictures, cell text, raw file bytes, installed programs and the
 * message of a failed read.
 */
#include "RichTextQueries.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <fstream>
#include <sstream>

#include "engine/core/ConvertError.h"
#include "engine/document/DocumentConverter.h"

namespace kelvo::test {

// The caller owns the document. A ConvertError from the reader passes through; readFailure is the
// helper that catches it.
std::unique_ptr<QTextDocument> readRich(const std::filesystem::path& file) {
    auto text = std::make_unique<QTextDocument>();
    readDocument(file, *text);
    return text;
}

// Returns copies of the formats in document order.
std::vector<QTextImageFormat> picturesOf(const QTextDocument& text) {
    std::vector<QTextImageFormat> pictures;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                pictures.push_back(it.fragment().charFormat().toImageFormat());
            }
        }
    }
    return pictures;
}

// Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string, not an
// error.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Looks in these two folders in order and doesn't consult PATH. An empty result means not found,
// which callers use to skip their test.
std::filesystem::path programPath(const char* name) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin"}) {
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::string plainOf(const QTextDocument& text) {
    QString plain;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        // The newline goes before each block but the first, so there is none at the end. Table
        // cells are blocks too, so each starts on a new line.
        if (block != text.begin()) {
            plain += u'\n';
        }
        // Qt draws list markers itself; here they show as the writers write them.
        if (const QTextList* list = block.textList()) {
            // Bullet styles of any shape become "• "; numbered items use Qt's own item text plus a
            // space, such as "1. ".
            const QTextListFormat::Style style = list->format().style();
            plain += style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                             style == QTextListFormat::ListSquare
                         ? QStringLiteral("• ")
                         : list->itemText(block) + u' ';
        }
        plain += block.text();
    }
    // Line breaks within a paragraph and paragraph ends look the same afterwards, and expected
    // texts can use ordinary spaces.
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::Nbsp, u' ');
    return plain.toStdString();
}

QTextCharFormat formatOf(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    if (found.isNull()) {
        ADD_FAILURE() << "\"" << needle.toStdString() << "\" is not in the text";
        return {};
    }
    // QTextCursor takes a non-const document; the cast is sound as long as this cursor is used
    // just for reading.
    QTextCursor cursor(const_cast<QTextDocument*>(&text));
    // charFormat describes the character before the cursor. For a needle that starts at 5 the
    // cursor goes to 6 and reports on character 5; at 5 it would report on the text before the
    // needle.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

// A missing needle gives -1 without recording a failure, while 0 means a block that is no heading.
int headingLevelOf(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    return found.isNull() ? -1 : found.block().blockFormat().headingLevel();
}

// Records a failure for a missing needle but still returns, then with an invalid block.
QTextBlock blockWith(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    EXPECT_FALSE(found.isNull()) << "\"" << needle.toStdString() << "\" is not in the text";
    return found.block();
}

// selectedText separates paragraphs with U+2029 rather than a newline, which matters for cells
// with more than one.
QString cellText(QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// With several pictures in the block the last one wins; with none, the result is an empty format
// without a name.
QTextImageFormat pictureIn(const QTextBlock& block) {
    QTextImageFormat picture;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat()) {
            picture = it.fragment().charFormat().toImageFormat();
        }
    }
    return picture;
}

QString familyOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

// Other exception types are not caught and fail the calling test.
std::string readFailure(const std::filesystem::path& file) {
    try {
        QTextDocument text;
        readDocument(file, text);
    } catch (const ConvertError& error) {
        return error.message();
    }
    return "no error";
}

}  // namespace kelvo::test
