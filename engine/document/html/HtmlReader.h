#pragma once

// HTML pages read into styled text through Qt's reader, whichever road they come by: a page
// of its own, a page that another document's name hides, or a web archive's main page.

#include <QString>
#include <QTextDocument>
#include <string>
#include <string_view>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::HtmlReader {

/// Whether `bytes` are markup that names itself HTML or holds HTML's blocks; other XML (a
/// property list saved as text, a feed) is not a web page.
bool looksLikeHtml(std::string_view bytes);

/// The characters of a page: the charset it declares or its byte-order mark decides; an
/// undeclared page that is not UTF-8 is read as TextDecoding::anyText reads text (UTF-16
/// without a mark, else ISO Latin 1 as Windows-1252).
QString decoded(std::string_view bytes);

/// Reads the characters of a page into `text`, replacing what it held but not the resources
/// and base address set beforehand: text without a size of its own in the body face at
/// CSS's medium size, the page within HtmlBounds, the sizes its style states kept. Qt's
/// reader runs no scripts and fetches nothing from the network; what it may load beside the
/// page is up to `text`. Throws ConvertError past RichLimits::maxParagraphs.
void readPage(const QString& page, QTextDocument& text);

/// Reads the page `bytes` of the file `fileName` into `text`, replacing all it held: decoded,
/// refused when it is not text, then read as readPage reads it. Throws ConvertError.
void read(std::string_view bytes, const std::string& fileName, QTextDocument& text);

/// Pages named .html or .htm, whatever they hold.
extern const DocumentReader byName;
/// Pages by their content, under another name (a .doc that is really a web page).
extern const DocumentReader byContent;

}  // namespace kelvo::HtmlReader
