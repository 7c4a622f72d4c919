#pragma once

// Markdown files read into styled text by the renderer; they must be UTF-8.

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::MarkdownReader {

/// Files named .md or .markdown: Markdown cannot be told from plain text by its content.
extern const DocumentReader reader;

}  // namespace kelvo::MarkdownReader
