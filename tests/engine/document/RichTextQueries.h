#pragma once

// Questions tests ask of styled text.

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::test {

/// The document read by readDocument from `file`.
std::unique_ptr<QTextDocument> readRich(const std::filesystem::path& file);

/// The characters of `text` as UTF-8, paragraphs joined by "\n", line breaks as "\n", list
/// items after their markers ("• ", "2. "), pictures as U+FFFC.
std::string plainOf(const QTextDocument& text);

/// The character format of the first character of the first occurrence of `needle`; fails
/// the test when `needle` is not in the text.
QTextCharFormat formatOf(const QTextDocument& text, const QString& needle);

/// The heading level of the paragraph holding `needle`.
int headingLevelOf(const QTextDocument& text, const QString& needle);

/// The paragraph holding `needle`; fails the test when `needle` is not in the text.
QTextBlock blockWith(const QTextDocument& text, const QString& needle);

/// The text of the cell at `row`, `column` of `table`.
QString cellText(QTextTable& table, int row, int column);

/// The format of the last picture in `block`; an invalid format when it has none.
QTextImageFormat pictureIn(const QTextBlock& block);

/// The first family a format names, empty for none.
QString familyOf(const QTextCharFormat& format);

/// The pictures of `text` (top-level paragraphs and table cells), in order.
std::vector<QTextImageFormat> picturesOf(const QTextDocument& text);

/// The bytes of `file`.
std::string contentOf(const std::filesystem::path& file);

/// Where an installed program is, in /usr/bin or /usr/local/bin; empty when it is not.
std::filesystem::path programPath(const char* name);

/// The message of the ConvertError that readDocument throws for `file`, or "no error".
std::string readFailure(const std::filesystem::path& file);

}  // namespace kelvo::test
