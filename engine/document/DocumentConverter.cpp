#include "DocumentConverter.h"

#include "../core/ConvertError.h"

namespace kelvo {

ConvertOutcome ConvertEngine::document(const std::string&, const std::filesystem::path&) {
    throw ConvertError("The document converter is not built yet");
}

}  // namespace kelvo
