#pragma once

// Text recognition and code reading as the kinds call them: each through a module of its own,
// opened the first time a run recognises text (Tesseract) or reads a code (ZXing), so that the
// runs that do neither map neither, and reading a code maps no Tesseract.

#include <vips/vips8>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Modules.h"
#include "engine/core/RunControl.h"

namespace kelvo {

/// What the text recognition module exports (engine/recognition/Recognition.h tells what it
/// does).
struct TextRecognitionCalls {
    std::string (*recognizeText)(const vips::VImage& image, std::optional<ProgressSpan> span);
};

/// What the code reading module exports.
struct CodeReadingCalls {
    std::vector<std::string> (*readCodes)(const vips::VImage& image);
};

inline constexpr const char* textRecognitionModule = "recognition";
inline constexpr const char* textRecognitionSymbol = "kelvo_text_recognition";
inline constexpr const char* codeReadingModule = "codes";
inline constexpr const char* codeReadingSymbol = "kelvo_code_reading";

/// Text recognition, from its module; throws ConvertError when it cannot be loaded.
inline const TextRecognitionCalls& textRecognition() {
    return moduleTable<TextRecognitionCalls>(textRecognitionModule, textRecognitionSymbol);
}

/// Code reading, from its module; throws ConvertError when it cannot be loaded.
inline const CodeReadingCalls& codeReading() {
    return moduleTable<CodeReadingCalls>(codeReadingModule, codeReadingSymbol);
}

}  // namespace kelvo
