/*
 * Turns the bytes of an HTML page into a styled QTextDocument. `read` decodes the bytes, refuses
 * binary content, empties the target and passes the characters to `readPage`, which checks the
 * number of block tags before Qt's parser runs on the bounded markup. CssLengths works on the
 * finished document, so it has to come last. The two reader records at the end lead to `read`, one
 * for pages known by name, one for pages recognised by `looksLikeHtml`.
 */
#include "HtmlReader.h"

#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <iterator>

#include "CssLengths.h"
#include "HtmlBounds.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/document/io/TextDecoding.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/MarkdownStyle.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/TextFaces.h"

namespace kelvo {

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// The elements that start a block: paragraphs, list items, table cells, breaks.
constexpr std::string_view blockTags[] = {"p",  "div", "li", "tr", "td", "th", "br",
                                          "h1", "h2",  "h3", "h4", "h5", "h6", "pre"};

// The two overloads let blockTagsIn scan bytes and characters with the same code. The cast keeps a
// byte such as 0xE9 at 0x00E9 where char is signed, instead of 0xFFE9.
char16_t unitOf(char c) {
    return static_cast<unsigned char>(c);
}

char16_t unitOf(QChar c) {
    return c.unicode();
}

bool isAsciiAlphanumeric(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') ||
           (unit >= u'A' && unit <= u'Z');
}

char16_t asciiLower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}

/// How many elements of `html` (bytes or characters) start a block; Qt's HTML reader has no
/// limit of its own.
template <typename Text>
std::size_t blockTagsIn(Text html) {
    const auto size = static_cast<std::size_t>(html.size());
    std::size_t count = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (unitOf(html[at]) != u'<') {
            continue;
        }
        // The whole name is measured before it is compared, so `<pre>` does not count as `<p>`. A
        // closing tag has the length 0, as `/` ends the name at once, and matches nothing:
        // `<p>a</p><BR>` counts 2.
        std::size_t end = at + 1;
        while (end < size && isAsciiAlphanumeric(unitOf(html[end]))) {
            ++end;
        }
        const std::size_t length = end - at - 1;
        count += std::any_of(std::begin(blockTags), std::end(blockTags), [&](std::string_view tag) {
            if (tag.size() != length) {
                return false;
            }
            for (std::size_t i = 0; i < length; ++i) {
                if (asciiLower(unitOf(html[at + 1 + i])) != unitOf(tag[i])) {
                    return false;
                }
            }
            return true;
        });
    }
    return count;
}

// `word` must be in lower case, since only the characters of `text` are folded.
bool containsWithoutCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return asciiLower(unitOf(a)) == unitOf(b);
           }) != text.end();
}

bool sniffsPage(DocumentSource& source) {
    return HtmlReader::looksLikeHtml(source.bytes());
}

void readSniffedPage(DocumentSource& source, QTextDocument& text) {
    HtmlReader::read(source.bytes(), source.fileName(), text);
}

void readNamedPage(DocumentSource& source, QTextDocument& text) {
    HtmlReader::read(
        readFileBytes(source.file(), RichLimits::maxPartBytes, DocumentMessages::pageTooLarge),
        source.fileName(), text);
}

}  // namespace

bool HtmlReader::looksLikeHtml(std::string_view bytes) {
    std::string_view rest = bytes;
    if (rest.starts_with(utf8Mark)) {
        rest.remove_prefix(utf8Mark.size());
    }
    // std::isspace is undefined for negative values, hence the cast.
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) {
        rest.remove_prefix(1);
    }
    if (rest.empty() || rest.front() != '<') {
        return false;
    }
    // The names are searched anywhere after the first `<`, so an XML declaration or a comment may
    // precede them.
    return containsWithoutCase(rest, "<html") || containsWithoutCase(rest, "<body") ||
           containsWithoutCase(rest, "<!doctype html") || blockTagsIn(rest) > 0;
}

QString HtmlReader::decoded(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder = QStringDecoder::decoderForHtml(view);
    QString page;
    if (decoder.isValid()) {
        page = decoder(view);
    }
    // Zero characters in "valid" UTF-8 mean UTF-16 without a mark, or no text at all.
    if (!decoder.isValid() || decoder.hasError() || page.contains(QChar(0))) {
        // The fallback starts again from the raw bytes and replaces whatever the first decoder
        // produced.
        page = TextDecoding::anyText(bytes);
    }
    return page;
}

void HtmlReader::readPage(const QString& page, QTextDocument& text) {
    // Counted before Qt builds anything; a page with exactly maxParagraphs block tags still
    // passes.
    if (blockTagsIn(QStringView(page)) > static_cast<std::size_t>(RichLimits::maxParagraphs)) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This document has more paragraphs than I can lay out"));
    }
    text.setUndoRedoEnabled(false);
    // Text without a size of its own is set like body text elsewhere, not in the desktop's
    // small interface font.
    text.setDefaultFont(TextFaces::proportional(MarkdownStyle::bodySize, false));
    text.setHtml(HtmlBounds::bounded(page));
    CssLengths::keepStatedSizes(text);
}

void HtmlReader::read(std::string_view bytes, const std::string& fileName, QTextDocument& text) {
    const QString page = decoded(bytes);
    // Checked before the target is cleared, so a refused file leaves `text` as it was. The
    // paragraph limit throws later, when `text` is already empty.
    if (TextDecoding::looksBinary(page)) {
        throw ConvertError(DocumentMessages::notText(fileName));
    }
    // This also drops the resources of the document, which setHtml alone keeps; a caller that has
    // set resources beforehand needs readPage.
    text.clear();
    readPage(page, text);
}

const DocumentReader HtmlReader::byName = {"html", nullptr, readNamedPage};
const DocumentReader HtmlReader::byContent = {"html", sniffsPage, readSniffedPage};

}  // namespace kelvo
