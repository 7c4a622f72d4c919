// Plain text: the document's text layer, or for a scan the text recognised on its pages.

#include <optional>

#include "PageImage.h"
#include "ParallelPages.h"
#include "PdfMessages.h"
#include "PdfTargets.h"
#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/recognition/RecognitionCalls.h"

namespace kelvo {

namespace {

constexpr std::string_view pageSeparator = "\n";
constexpr std::string_view recognisedPageSeparator = "\n\n";
// Threads reading the text layer: cheap pages, so several pay off even on short documents.
constexpr unsigned textLayerWorkers = 8;
// Threads recognising text: each holds one page image and a recogniser of its own.
constexpr unsigned recognitionWorkers = 4;
// The share of the progress the text layer takes: cheap beside recognition, which follows
// only when the layer is empty.
constexpr ProgressSpan textLayerSpan{0, 0.1};
constexpr ProgressSpan recognitionSpan{0.1, 1};

bool isBlank(gunichar character) {
    return g_unichar_isspace(character) || character == 0x200B || character == 0xFEFF;
}

// The text without leading and trailing blanks, tabs and line breaks (Unicode ones too).
std::string trimmed(std::string_view text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && isBlank(g_utf8_get_char_validated(begin, end - begin))) {
        begin = g_utf8_next_char(begin);
    }
    while (end > begin) {
        const char* last = g_utf8_find_prev_char(begin, end);
        if (last == nullptr || !isBlank(g_utf8_get_char_validated(last, end - last))) {
            break;
        }
        end = last;
    }
    return std::string(begin, end);
}

std::string textLayerOf(const std::filesystem::path& file, const PageList& pages) {
    const auto texts = onEveryPage<std::string>(
        file, pages, textLayerWorkers,
        [](PopplerPage& page) {
            const GText text(poppler_page_get_text(&page));
            return text ? std::optional<std::string>(text.get()) : std::nullopt;
        },
        textLayerSpan);
    std::string layer;
    for (size_t position = 0; position < texts.size(); ++position) {
        if (position > 0) {
            layer += pageSeparator;
        }
        layer += texts[position].value_or("");
    }
    return layer;
}

// What one page contributes to a scan's text: the recognised text, or the reason it failed.
struct Recognised {
    std::optional<std::string> text;
    std::optional<ConvertError> failure;
};

// Pages are drawn and read a few at a time, so a long scan never holds more than a few page
// images.
std::string recognisedTextOf(const std::filesystem::path& file, const PageList& pages) {
    const auto pageResults = onEveryPage<Recognised>(
        file, pages, recognitionWorkers,
        [](PopplerPage& page) {
            const std::optional<vips::VImage> image =
                ConvertEngine::pageImage(page, pageImageScale);
            if (!image) {
                return std::optional<Recognised>();
            }
            try {
                return std::optional<Recognised>(
                    {textRecognition().recognizeText(*image, std::nullopt), {}});
            } catch (const ConvertError& failure) {
                if (failure.isCancellation()) {
                    throw;
                }
                return std::optional<Recognised>({{}, failure});
            }
        },
        recognitionSpan);
    std::string joined;
    bool anyPageRead = false;
    std::optional<ConvertError> firstFailure;
    for (const auto& result : pageResults) {
        if (!result) {
            continue;
        }
        if (result->text) {
            if (anyPageRead) {
                joined += recognisedPageSeparator;
            }
            joined += *result->text;
            anyPageRead = true;
        } else if (!firstFailure) {
            // A page that cannot be read adds nothing; the others still count.
            firstFailure = result->failure;
        }
    }
    // When no page could be read at all, the recogniser's own reason says more than "no text".
    if (!anyPageRead && firstFailure) {
        throw *firstFailure;
    }
    return joined;
}

}  // namespace

ConvertOutcome pdfToText(const std::filesystem::path& file, const PageList& pages) {
    std::string text = trimmed(textLayerOf(file, pages));
    if (text.empty()) {
        // Known before the first page is drawn, so that nothing is recognised in vain.
        if (pages.count() > size_t(maxDrawnPages)) {
            throw ConvertError(pdfTooManyPagesToRead);
        }
        text = recognisedTextOf(file, pages);
    }
    // Line feeds between empty pages are not text worth a file.
    if (trimmed(text).empty()) {
        throw ConvertError(pdfFoundNoText);
    }
    PendingOutput output(file, "txt");
    output.write(text);
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
