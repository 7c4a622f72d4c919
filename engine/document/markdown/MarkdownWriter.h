#pragma once

// Markdown files written from styled text: CommonMark, with GitHub's tables and
// strikethrough.

#include <QTextDocument>
#include <string>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::MarkdownWriter {

/// The Markdown of `text` as UTF-8: headings as ATX headings, bold, italic, struck-out and
/// monospaced runs, links, nested bulleted and numbered lists, paragraphs all in a fixed-pitch
/// face as fenced code, tables as pipe tables (the first row their head), pictures as data
/// URLs, and every other character that Markdown would read as markup escaped. Reads only
/// `text`, so it may run on any thread.
std::string bytes(const QTextDocument& text);

/// "md".
extern const DocumentWriter writer;

}  // namespace kelvo::MarkdownWriter
