#include "ImageConverter.h"

#include "../core/ConvertError.h"

namespace kelvo {

ConvertOutcome ConvertEngine::image(const std::string&, const std::filesystem::path&) {
    throw ConvertError("The image converter is not built yet");
}

}  // namespace kelvo
