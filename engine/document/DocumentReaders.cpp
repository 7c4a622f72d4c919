/*
 * Fills a QTextDocument from a file, choosing the road by the normalised extension alone. Markdown
 * and plain text are read under a common size limit and checked before the document is touched,
 * HTML goes to its own reader with a different limit, and any other extension falls through to the
 * rich formats. Failed checks throw ConvertError.
 */
#include "DocumentReaders.h"

#include <QTextCursor>

#include "RichFormats.h"
#include "engine/ConvertEngine.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/core/FileKind.h"
#include "engine/document/html/HtmlReader.h"
#include "engine/document/io/TextDecoding.h"
#include "engine/document/markdown/MarkdownRenderer.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/TextFaces.h"

namespace kelvo {

namespace {

constexpr double plainTextSize = 11;
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
// Past this a text costs gigabytes in the text system and minutes to lay out.
constexpr std::size_t maxTextBytes = 50u * 1024u * 1024u;

std::string readTextBytes(const std::filesystem::path& file) {
    return readFileBytes(file, maxTextBytes, DocumentMessages::textTooLong);
}

void readMarkdown(const std::filesystem::path& file, QTextDocument& text) {
    const std::string bytes = readTextBytes(file);
    // Markdown must be UTF-8, whereas plain text goes through a decoder for other encodings too.
    if (!TextDecoding::utf8(bytes)) {
        throw ConvertError(DocumentMessages::notUtf8(file.filename().string()));
    }
    // A view into `bytes`, which has to stay alive until the rendering returns. Dropping the
    // three-byte mark keeps it from standing before the first line, where it would hide a leading
    // "#".
    std::string_view source = bytes;
    if (source.starts_with(utf8Mark)) {
        source.remove_prefix(utf8Mark.size());
    }
    ConvertEngine::markdown(source, text);
}

// The whole text is one run in the monospaced face.
void readPlainText(const std::filesystem::path& file, QTextDocument& text) {
    const QString characters = TextDecoding::anyText(readTextBytes(file));
    // Judged on the decoded characters, and before clear(), so a refused file leaves `text` as it
    // was.
    if (TextDecoding::looksBinary(characters)) {
        throw ConvertError(DocumentMessages::notText(file.filename().string()));
    }
    text.clear();
    // Without this the document would also record the whole insertion for undoing.
    text.setUndoRedoEnabled(false);
    QTextCharFormat format;
    format.setFont(TextFaces::monospaced(plainTextSize, false));
    QTextCursor(&text).insertText(characters, format);
}

}  // namespace

void readStyledText(const std::filesystem::path& file, QTextDocument& text) {
    const std::string extension = ConvertEngine::normalized(lowerExtension(file));
    if (extension == "md") {
        readMarkdown(file, text);
    } else if (extension == "txt") {
        readPlainText(file, text);
    } else if (extension == "html") {
        HtmlReader::read(
            readFileBytes(file, RichLimits::maxPartBytes, DocumentMessages::pageTooLarge),
            file.filename().string(), text);
    } else {
        RichFormats::read(file, text);
    }
}

}  // namespace kelvo
