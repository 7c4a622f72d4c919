#include "ImageConverter.h"

#include <algorithm>
#include <optional>

#include "../ConvertEngine.h"
#include "../core/ConvertError.h"
#include "../core/PendingOutput.h"
#include "../core/TextCase.h"
#include "../recognition/Recognition.h"
#include "../recognition/RecognitionImage.h"
#include "ImageDecoding.h"
#include "ImagePdf.h"
#include "ImageSource.h"
#include "ImageWriter.h"
#include "Redraw.h"

namespace kelvo {

namespace {

// Copies in the image's own format ("same format"): id, suffix, quality.
struct CopyAction {
    std::string_view id;
    std::string_view suffix;
    double quality;
};
constexpr CopyAction halfAction{"half", "-half", 0.9};
constexpr CopyAction rotateAction{"rotate", "-rotated", 0.92};
constexpr CopyAction stripAction{"strip", "-clean", 0.92};

constexpr std::string_view compressSuffix = "-small";
constexpr double compressQuality = 0.55;
constexpr double formatQuality = 0.92;

// The format that copies keep: the own one when we can write it, PNG otherwise (WebP).
std::string sameFormatOf(const std::string& ownExtension) {
    return ConvertEngine::utType(ownExtension) ? ownExtension : "png";
}

std::string ownExtensionOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return ConvertEngine::normalized(extension.empty() ? extension : extension.substr(1));
}

// Writes `image` as a new output of `source` and publishes it.
MadeFiles writeOutput(const vips::VImage& image, const std::filesystem::path& source,
                      const std::string& extension, std::string_view suffix, double quality,
                      ConvertEngine::KeptMetadata metadata = ConvertEngine::KeptMetadata::none) {
    PendingOutput output(source, extension, suffix);
    const std::string shownName = ConvertEngine::target(source, extension, suffix).filename();
    ConvertEngine::write(image, output.temporaryPath(), *ConvertEngine::utType(extension), quality,
                         metadata, shownName);
    return MadeFiles{{output.publish()}};
}

ConvertOutcome recognizedText(const ImageSource& source) {
    const vips::VImage image =
        ConvertEngine::upright(source, recognitionCap(source.width, source.height));
    std::string text = ConvertEngine::recognizeText(image);
    if (text.empty()) {
        throw ConvertError("I found no text in this image");
    }
    return CopiedText{std::move(text), "Text copied"};
}

ConvertOutcome readPayloads(const ImageSource& source) {
    const vips::VImage image =
        ConvertEngine::upright(source, recognitionCap(source.width, source.height));
    const std::vector<std::string> payloads = ConvertEngine::readCodes(image);
    if (payloads.empty()) {
        throw ConvertError("I found no QR code in this image");
    }
    std::string text = payloads.front();
    for (std::size_t i = 1; i < payloads.size(); ++i) {
        text += "\n" + payloads[i];
    }
    return CopiedText{std::move(text), "QR code copied"};
}

MadeFiles onePagePdf(const ImageSource& source) {
    const vips::VImage image = ConvertEngine::upright(source);
    PendingOutput output(source.file, "pdf");
    writeImagePdf(image, output.temporaryPath());
    return MadeFiles{{output.publish()}};
}

MadeFiles halfSize(const ImageSource& source, const std::string& sameFormat) {
    const int longest = std::max(source.width, source.height);
    if (longest < 2) {
        throw ConvertError("This image is too small to halve");
    }
    vips::VImage image = ConvertEngine::upright(source, longest / 2);
    if (sameFormat == "jpg") {
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, sameFormat, halfAction.suffix, halfAction.quality);
}

MadeFiles rotated(const ImageSource& source, const std::string& sameFormat) {
    const vips::VImage image =
        ConvertEngine::redraw(ConvertEngine::upright(source), sameFormat == "jpg", true);
    return writeOutput(image, source.file, sameFormat, rotateAction.suffix, rotateAction.quality);
}

MadeFiles stripped(const ImageSource& source, const std::string& sameFormat) {
    vips::VImage image = ConvertEngine::upright(source);
    if (sameFormat == "jpg") {
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, sameFormat, stripAction.suffix, stripAction.quality);
}

MadeFiles compressed(const ImageSource& source, const std::string& ownExtension) {
    vips::VImage image = ConvertEngine::upright(source);
    std::string format = "heic";
    if (!image.has_alpha() && ownExtension != "heic") {
        format = "jpg";
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, format, compressSuffix, compressQuality);
}

MadeFiles converted(const ImageSource& source, const std::string& format) {
    vips::VImage image = ConvertEngine::upright(source);
    if (format == "jpg" && image.has_alpha()) {
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, format, "", formatQuality,
                       ConvertEngine::KeptMetadata::photo);
}

ConvertOutcome perform(const std::string& optionId, const ImageSource& source) {
    const std::string ownExtension = ownExtensionOf(source.file);
    const std::string sameFormat = sameFormatOf(ownExtension);
    if (optionId == "ocr") {
        return recognizedText(source);
    }
    if (optionId == "qr") {
        return readPayloads(source);
    }
    if (optionId == "pdf") {
        return onePagePdf(source);
    }
    if (optionId == halfAction.id) {
        return halfSize(source, sameFormat);
    }
    if (optionId == rotateAction.id) {
        return rotated(source, sameFormat);
    }
    if (optionId == stripAction.id) {
        return stripped(source, sameFormat);
    }
    if (optionId == "compress") {
        return compressed(source, ownExtension);
    }
    return converted(source, optionId);
}

bool isKnownOption(const std::string& optionId) {
    for (std::string_view action : {"ocr", "qr", "pdf", "half", "rotate", "strip", "compress"}) {
        if (optionId == action) {
            return true;
        }
    }
    return ConvertEngine::utType(optionId).has_value();
}

}  // namespace

ConvertOutcome ConvertEngine::image(const std::string& optionId,
                                    const std::filesystem::path& file) {
    const ImageSource source = openImageSource(file);
    if (!isKnownOption(optionId)) {
        throw ConvertError("I can't write " + upperCased(optionId) + " files");
    }
    try {
        return perform(optionId, source);
    } catch (const ConvertError&) {
        // Pixels decode lazily, so a damaged source shows up only while writing or reading
        // text; tell the user about the source rather than the output.
        if (!decodesCompletely(source)) {
            throw ConvertError("I couldn't read this image");
        }
        throw;
    }
}

}  // namespace kelvo
