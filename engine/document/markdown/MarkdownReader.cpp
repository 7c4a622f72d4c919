/*
 * Reads a Markdown file under a size limit, refuses it unless it is strict UTF-8, and hands the
 * raw bytes to the renderer.
 */
#include "MarkdownReader.h"

#include "MarkdownRenderer.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/document/io/TextDecoding.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/RichLimits.h"

namespace kelvo {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

void readMarkdown(DocumentSource& source, QTextDocument& text) {
    const std::string bytes =
        readFileBytes(source.file(), RichLimits::maxTextBytes, DocumentMessages::textTooLong);
    if (!TextDecoding::utf8(bytes)) {
        throw ConvertError(DocumentMessages::notUtf8(source.fileName()));
    }
    std::string_view markdown = bytes;
    // The check above discards its decoded text, so the mark is still in the bytes and would
    // otherwise stand before the first line's Markdown.
    if (markdown.starts_with(utf8Mark)) {
        markdown.remove_prefix(utf8Mark.size());
    }
    ConvertEngine::markdown(markdown, text);
}

}  // namespace

const DocumentReader MarkdownReader::reader = {"md", nullptr, readMarkdown};

}  // namespace kelvo
