#pragma once

// Text recognition and code reading as the kinds call them: through the recognition module,
// which is opened the first time a run recognises text or reads a code, so that the runs that
// do neither never map Tesseract and ZXing.

#include <vips/vips8>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Modules.h"
#include "engine/core/RunControl.h"

namespace kelvo {

/// What the recognition module exports (engine/recognition/Recognition.h tells what each does).
struct RecognitionCalls {
    std::string (*recognizeText)(const vips::VImage& image, std::optional<ProgressSpan> span);
    std::vector<std::string> (*readCodes)(const vips::VImage& image);
};

inline constexpr const char* recognitionModule = "recognition";
inline constexpr const char* recognitionSymbol = "kelvo_recognition_calls";

/// The recognisers, from their module; throws ConvertError when it cannot be loaded.
inline const RecognitionCalls& recognition() {
    return moduleTable<RecognitionCalls>(recognitionModule, recognitionSymbol);
}

}  // namespace kelvo
