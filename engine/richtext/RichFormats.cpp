/*
 * Each Word and RTF entry point here throws ConvertError before touching its arguments, so callers
 * get an error and no partial result.
 */
#include "RichFormats.h"

#include "../core/ConvertError.h"

namespace kelvo {

void RichFormats::read(const std::filesystem::path&, QTextDocument&) {
    throw ConvertError("The Word and RTF reader is not built yet");
}

std::string RichFormats::docxBytes(const QTextDocument&) {
    throw ConvertError("The Word writer is not built yet");
}

std::string RichFormats::rtfBytes(const QTextDocument&) {
    throw ConvertError("The RTF writer is not built yet");
}

}  // namespace kelvo
