#include "DocumentReaders.h"

#include <QStringDecoder>
#include <QTextCursor>

#include "DocumentKind.h"
#include "RichFormats.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/core/FileKind.h"
#include "engine/document/html/CssLengths.h"
#include "engine/document/html/HtmlBounds.h"
#include "engine/document/io/TextDecoding.h"
#include "engine/document/markdown/MarkdownRenderer.h"
#include "engine/document/markdown/MarkdownStyle.h"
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
    if (!TextDecoding::utf8(bytes)) {
        throw ConvertError(DocumentMessages::notUtf8(file.filename().string()));
    }
    std::string_view source = bytes;
    if (source.starts_with(utf8Mark)) {
        source.remove_prefix(utf8Mark.size());
    }
    ConvertEngine::markdown(source, text);
}

// The whole text is one run in the monospaced face.
void readPlainText(const std::filesystem::path& file, QTextDocument& text) {
    const QString characters = TextDecoding::anyText(readTextBytes(file));
    if (TextDecoding::looksBinary(characters)) {
        throw ConvertError(DocumentMessages::notText(file.filename().string()));
    }
    text.clear();
    text.setUndoRedoEnabled(false);
    QTextCharFormat format;
    format.setFont(TextFaces::monospaced(plainTextSize, false));
    QTextCursor(&text).insertText(characters, format);
}

// The charset a page declares (or its byte-order mark) decides; an undeclared page that is
// not UTF-8 is read as ISO Latin 1. Qt's reader runs no scripts and fetches nothing from the
// network; what it may load beside the page is set by the caller.
void readHtml(const std::filesystem::path& file, QTextDocument& text) {
    const std::string bytes =
        readFileBytes(file, RichLimits::maxPartBytes, DocumentMessages::pageTooLarge);
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder = QStringDecoder::decoderForHtml(view);
    QString page;
    if (decoder.isValid()) {
        page = decoder(view);
    }
    // Zero characters in "valid" UTF-8 mean UTF-16 without a mark, or no text at all.
    if (!decoder.isValid() || decoder.hasError() || page.contains(QChar(0))) {
        page = TextDecoding::anyText(bytes);
    }
    if (TextDecoding::looksBinary(page)) {
        throw ConvertError(DocumentMessages::notText(file.filename().string()));
    }
    text.clear();
    text.setUndoRedoEnabled(false);
    // Text without a size of its own is set like body text elsewhere, not in the desktop's
    // small interface font.
    text.setDefaultFont(TextFaces::proportional(MarkdownStyle::bodySize, false));
    text.setHtml(HtmlBounds::bounded(page));
    CssLengths::keepStatedSizes(text);
}

}  // namespace

void readStyledText(const std::filesystem::path& file, QTextDocument& text) {
    const std::string extension = std::string(documentKind().canonical(lowerExtension(file)));
    if (extension == "md") {
        readMarkdown(file, text);
    } else if (extension == "txt") {
        readPlainText(file, text);
    } else if (extension == "html") {
        readHtml(file, text);
    } else {
        RichFormats::read(file, text);
    }
}

}  // namespace kelvo
