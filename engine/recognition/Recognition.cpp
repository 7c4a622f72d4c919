#include "Recognition.h"

#include "../core/ConvertError.h"

namespace kelvo {

std::string ConvertEngine::recognizeText(const vips::VImage&) {
    throw ConvertError("Text recognition is not built yet");
}

std::vector<std::string> ConvertEngine::readCodes(const vips::VImage&) {
    throw ConvertError("Code reading is not built yet");
}

}  // namespace kelvo
