#include "Recognition.h"

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <exception>
#include <memory>

#include "RecognitionImage.h"
#include "TextLanguages.h"
#include "engine/core/ConvertError.h"

namespace kelvo {

namespace {

// Below this many pixels a side there is no line of text for Tesseract to find; it would
// only complain.
constexpr int minTextSide = 8;

// What the recogniser's monitor tells: whether to stop, and how far it has come.
struct Following {
    RunControl& control;
    std::optional<ProgressSpan> span;
};

bool cancelRequested(void* following, int /*words*/) {
    return static_cast<const Following*>(following)->control.cancelled();
}

bool progressMade(tesseract::ETEXT_DESC* monitor, int, int, int, int) {
    const auto* following = static_cast<const Following*>(monitor->cancel_this);
    if (following->span) {
        following->control.report(following->span->at(monitor->progress / 100.0));
    }
    return true;
}

// A text line as Tesseract gives it, without the line break and blanks that end it.
std::string withoutTrailingSpace(std::string line) {
    const auto end = line.find_last_not_of(" \t\r\n");
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line;
}

}  // namespace

std::string ConvertEngine::recognizeText(const vips::VImage& image,
                                         std::optional<ProgressSpan> span) {
    const vips::VImage pixels = recognitionPixels(image);
    if (pixels.width() < minTextSide || pixels.height() < minTextSide) {
        return {};
    }
    // The recogniser starts a team of OpenMP threads for each of its many small steps; on a
    // busy machine every team waits for its last thread to get a core, and reading one page
    // took 30 s instead of 1.5. One thread on this one keeps it as fast as on an idle machine.
    omp_set_max_active_levels(0);
    // The library's own object ends the engine when it goes away.
    tesseract::TessBaseAPI api;
    api.SetVariable("debug_file", "/dev/null");  // no warnings on our standard error
    if (api.Init(nullptr, recognitionLanguages().c_str(), tesseract::OEM_DEFAULT) != 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't start text recognition"));
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetImage(static_cast<const unsigned char*>(pixels.data()), pixels.width(), pixels.height(),
                 pixels.bands(), pixels.width() * pixels.bands());
    RunControl& control = RunControl::current();
    control.throwIfCancelled();
    Following following{control, span};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = cancelRequested;
    monitor.cancel_this = &following;
    monitor.progress_callback2 = progressMade;
    const int status = api.Recognize(&monitor);
    // A cancelled recognition ends early, with or without an error of its own.
    control.throwIfCancelled();
    if (status != 0) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "I couldn't recognise the text in this image"));
    }
    std::string text;
    const std::unique_ptr<tesseract::ResultIterator> line(api.GetIterator());
    if (line == nullptr || line->Empty(tesseract::RIL_TEXTLINE)) {
        return text;
    }
    do {
        const std::unique_ptr<char[]> found(line->GetUTF8Text(tesseract::RIL_TEXTLINE));
        const std::string content = found ? withoutTrailingSpace(found.get()) : std::string();
        if (content.empty()) {
            continue;
        }
        text += (text.empty() ? "" : "\n") + content;
    } while (line->Next(tesseract::RIL_TEXTLINE));
    return text;
}

}  // namespace kelvo
