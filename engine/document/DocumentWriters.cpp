#include "DocumentWriters.h"

#include "../core/ConvertError.h"

namespace kelvo {

void ConvertEngine::writeRich(const QTextDocument&, const std::filesystem::path&,
                              const std::string&) {
    throw ConvertError("The document writer is not built yet");
}

}  // namespace kelvo
