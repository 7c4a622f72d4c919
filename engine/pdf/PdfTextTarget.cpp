// Plain text: the document's text layer, or for a scan the text recognised on its pages.

#include <optional>

#include "../core/ConvertError.h"
#include "../core/PendingOutput.h"
#include "../recognition/Recognition.h"
#include "PageImage.h"
#include "PdfMessages.h"
#include "PdfTargets.h"

namespace kelvo {

namespace {

constexpr std::string_view pageSeparator = "\n";
constexpr std::string_view recognisedPageSeparator = "\n\n";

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

std::string textLayerOf(const PageList& pages) {
    std::string layer;
    for (size_t position = 0; position < pages.count(); ++position) {
        if (position > 0) {
            layer += pageSeparator;
        }
        const PdfPage page = pages.page(position);
        const GText text(page ? poppler_page_get_text(page.get()) : nullptr);
        if (text) {
            layer += text.get();
        }
    }
    return layer;
}

// Pages are drawn and read one after another, so a long scan needs one page image at a time.
std::string recognisedTextOf(const PageList& pages) {
    std::string joined;
    bool anyPageRead = false;
    std::optional<ConvertError> firstFailure;
    for (size_t position = 0; position < pages.count(); ++position) {
        std::optional<vips::VImage> image;
        if (const PdfPage page = pages.page(position)) {
            image = ConvertEngine::pageImage(*page, pageImageScale);
        }
        if (!image) {
            continue;
        }
        try {
            std::string text = ConvertEngine::recognizeText(*image);
            if (anyPageRead) {
                joined += recognisedPageSeparator;
            }
            joined += text;
            anyPageRead = true;
        } catch (const ConvertError& failure) {
            // A page that cannot be read adds nothing; the others still count.
            if (!firstFailure) {
                firstFailure = failure;
            }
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
    std::string text = trimmed(textLayerOf(pages));
    if (text.empty()) {
        text = recognisedTextOf(pages);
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
