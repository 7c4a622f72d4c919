#include "ImageConverter.h"

#include <algorithm>
#include <optional>

#include "ImageDecoding.h"
#include "ImageKind.h"
#include "ImagePdf.h"
#include "ImageSource.h"
#include "ImageType.h"
#include "ImageWriter.h"
#include "LosslessCopies.h"
#include "Redraw.h"
#include "engine/core/ConvertError.h"
#include "engine/core/KindModule.h"
#include "engine/core/OutputPlace.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/core/TextCase.h"
#include "engine/recognition/RecognitionCalls.h"
#include "engine/recognition/RecognitionImage.h"
#include "engine/video/VideoKind.h"
#include "engine/vips/VipsThreads.h"

namespace kelvo {

namespace {

// The name suffix and encoder quality of each kind of copy.
struct CopyStyle {
    std::string_view suffix;
    double quality;
};
constexpr CopyStyle halfCopy{"-half", 0.9};
constexpr CopyStyle rotatedCopy{"-rotated", 0.92};
constexpr CopyStyle cleanCopy{"-clean", 0.92};
constexpr CopyStyle smallCopy{"-small", 0.55};
constexpr double formatQuality = 0.92;  // format conversions, and photos inside PDFs

// The source's own format, and the one its copies keep: the own one when we can write it,
// PNG otherwise (SVG, JPEG XL).
struct Formats {
    std::string own;
    std::string same;
};

Formats formatsOf(const std::filesystem::path& file) {
    Formats formats;
    formats.own = imageKind().formatOf(file);
    formats.same = imageTypeOf(formats.own) ? formats.own : "png";
    return formats;
}

// Coarse progress of one image: opened, encoding, then 1 when the run ends.
constexpr double openedShare = 0.1;
constexpr double encodingShare = 0.3;
// Recognition reports its own progress, from the opened image to nearly done.
constexpr ProgressSpan recognitionSpan{openedShare, 0.95};

// Writes `image` as a new output of `source` and publishes it.
MadeFiles writeOutput(const vips::VImage& image, const std::filesystem::path& source,
                      const std::string& extension, std::string_view suffix, double quality,
                      ConvertEngine::KeptMetadata metadata = ConvertEngine::KeptMetadata::none) {
    RunControl& control = RunControl::current();
    control.throwIfCancelled();
    control.report(encodingShare);
    PendingOutput output(source, extension, suffix);
    const std::string shownName = ConvertEngine::target(source, extension, suffix).filename();
    ConvertEngine::write(image, output.temporaryPath(), *imageTypeOf(extension), quality, metadata,
                         shownName);
    return MadeFiles{{output.publish()}};
}

// The same-format copy made losslessly when the source allows it (see losslessCopy).
std::optional<MadeFiles> writeLosslessCopy(const ImageSource& source, const Formats& formats,
                                           std::string_view suffix, bool quarterTurn) {
    // The copied bytes stay in the source's container, so the new name must match it. A JPEG
    // source named "photo.png" has `same` "png" and is encoded again instead.
    const bool sameContainer = (source.format == SourceFormat::jpeg && formats.same == "jpg") ||
                               (source.format == SourceFormat::png && formats.same == "png");
    if (!sameContainer) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = losslessCopy(source, quarterTurn);
    if (!bytes) {
        // An empty result is no error: the caller goes on to decode and encode.
        return std::nullopt;
    }
    RunControl::current().throwIfCancelled();
    PendingOutput output(source.file, formats.same, suffix);
    output.write(*bytes);
    return MadeFiles{{output.publish()}};
}

ConvertOutcome recognizedText(const ImageSource& source, const Formats&) {
    const vips::VImage image =
        ConvertEngine::upright(source, recognitionCap(source.width, source.height));
    std::string text = textRecognition().recognizeText(image, recognitionSpan);
    if (text.empty()) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I found no text in this image"));
    }
    return CopiedText{std::move(text), "Text copied"};
}

ConvertOutcome readPayloads(const ImageSource& source, const Formats&) {
    const vips::VImage image =
        ConvertEngine::upright(source, recognitionCap(source.width, source.height));
    const std::vector<std::string> payloads = codeReading().readCodes(image);
    if (payloads.empty()) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I found no QR code in this image"));
    }
    std::string text = payloads.front();
    for (std::size_t i = 1; i < payloads.size(); ++i) {
        text += "\n" + payloads[i];
    }
    return CopiedText{std::move(text), "QR code copied"};
}

ConvertOutcome onePagePdf(const ImageSource& source, const Formats& formats) {
    const vips::VImage image = ConvertEngine::upright(source);
    PendingOutput output(source.file, "pdf");
    // Photos that were stored lossily stay JPEG in the PDF; everything else keeps its pixels.
    const bool photo = formats.own == "jpg" || formats.own == "heic";
    // The quality is only a request: writeImagePdf keeps the pixels of a picture with alpha even
    // when one is given.
    writeImagePdf(image, output.temporaryPath(),
                  photo ? std::optional<double>(formatQuality) : std::nullopt);
    return MadeFiles{{output.publish()}};
}

ConvertOutcome halfSize(const ImageSource& source, const Formats& formats) {
    const int longest = std::max(source.width, source.height);
    if (longest < 2) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This image is too small to halve"));
    }
    vips::VImage image = ConvertEngine::upright(source, longest / 2);
    if (formats.same == "jpg") {
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, formats.same, halfCopy.suffix, halfCopy.quality);
}

ConvertOutcome rotated(const ImageSource& source, const Formats& formats) {
    // Tried first because it avoids a second lossy encoding; otherwise the pixels are decoded,
    // turned and encoded at quality 0.92.
    if (auto made = writeLosslessCopy(source, formats, rotatedCopy.suffix, true)) {
        return *made;
    }
    const vips::VImage image =
        ConvertEngine::redraw(ConvertEngine::upright(source), formats.same == "jpg", true);
    return writeOutput(image, source.file, formats.same, rotatedCopy.suffix, rotatedCopy.quality);
}

ConvertOutcome stripped(const ImageSource& source, const Formats& formats) {
    if (auto made = writeLosslessCopy(source, formats, cleanCopy.suffix, false)) {
        return *made;
    }
    vips::VImage image = ConvertEngine::upright(source);
    if (formats.same == "jpg") {
        image = ConvertEngine::redraw(image, true, false);
    }
    // Leaving out the last argument selects KeptMetadata::none, which is what makes this encoded
    // copy a stripped one.
    return writeOutput(image, source.file, formats.same, cleanCopy.suffix, cleanCopy.quality);
}

// HEIC is the default and JPEG the exception for opaque sources not already named HEIC: an opaque
// PNG becomes a JPEG, while a PNG with alpha becomes a HEIC, which can store transparency.
ConvertOutcome compressed(const ImageSource& source, const Formats& formats) {
    vips::VImage image = ConvertEngine::upright(source);
    std::string format = "heic";
    if (!image.has_alpha() && formats.own != "heic") {
        format = "jpg";
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, format, smallCopy.suffix, smallCopy.quality);
}

// The one path that keeps photo metadata; the other encoded copies use writeOutput's default of
// none. Only an image with alpha needs redrawing for JPEG here, so an opaque one goes straight to
// the encoder.
ConvertOutcome converted(const ImageSource& source, const std::string& format) {
    vips::VImage image = ConvertEngine::upright(source);
    if (format == "jpg" && image.has_alpha()) {
        image = ConvertEngine::redraw(image, true, false);
    }
    return writeOutput(image, source.file, format, "", formatQuality,
                       ConvertEngine::KeptMetadata::photo);
}

// The actions, in the order their ids are tested; every other id is a target format.
struct Action {
    std::string_view id;
    // One signature lets every action sit in the same table; the two that return text ignore
    // `formats`.
    ConvertOutcome (*perform)(const ImageSource& source, const Formats& formats);
};
constexpr Action actions[] = {
    {"ocr", recognizedText}, {"qr", readPayloads}, {"pdf", onePagePdf},      {"half", halfSize},
    {"rotate", rotated},     {"strip", stripped},  {"compress", compressed},
};

bool listed(const std::vector<std::string>& formats, const std::string& id) {
    return std::find(formats.begin(), formats.end(), id) != formats.end();
}

}  // namespace

ConvertOutcome ConvertEngine::image(const std::string& optionId,
                                    const std::filesystem::path& file) {
    const ConvertError refused = ConvertError::refusal(
        QT_TRANSLATE_NOOP("Kelvo", "I can't write %1 files"), {upperCased(optionId)});
    // An animated GIF becomes a movie as a video does; a still picture does not.
    if (listed(animationFormats(), optionId)) {
        if (!isAnimatedGif(file)) {
            throw refused;
        }
        // Through the video kind's module, which only such a run opens.
        return moduleTable<KindConverters>(videoKind().module, kindModuleSymbol)
            .convert(optionId, file);
    }
    const VipsThreadShare threads;
    const ImageSource source = openImageSource(file);
    RunControl::current().report(openedShare);
    const Action* action = std::find_if(std::begin(actions), std::end(actions),
                                        [&](const Action& a) { return a.id == optionId; });
    // The formats the wheel offers, and no others (GIF and BMP only as a copy's own format).
    if (action == std::end(actions) && !listed(imageKind().formats, optionId)) {
        throw refused;
    }
    try {
        return action != std::end(actions) ? action->perform(source, formatsOf(file))
                                           : converted(source, optionId);
    } catch (const ConvertError& failure) {
        if (failure.isCancellation()) {
            throw;
        }
        // Pixels decode lazily, so a damaged source shows up only while writing or reading
        // text; tell the user about the source rather than the output.
        if (!decodesCompletely(source)) {
            throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
        }
        throw;
    }
}

}  // namespace kelvo
