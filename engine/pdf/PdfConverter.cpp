#include "PdfConverter.h"

#include "../core/ConvertError.h"

namespace kelvo {

ConvertOutcome ConvertEngine::pdf(const std::string&, const std::filesystem::path&) {
    throw ConvertError("The pdf converter is not built yet");
}

}  // namespace kelvo
