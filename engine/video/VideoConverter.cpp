#include "VideoConverter.h"

#include "../core/ConvertError.h"

namespace kelvo {

ConvertOutcome ConvertEngine::video(const std::string&, const std::filesystem::path&) {
    throw ConvertError("The video converter is not built yet");
}

}  // namespace kelvo
