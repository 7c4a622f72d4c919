#pragma once

// Where the dispatch finds the converters of the kinds other than sound: linked in
// (BuiltInConverters.cpp, with the whole engine) or loaded as a module when first needed
// (the command-line test mode).

#include <filesystem>
#include <string>

#include "ConvertOutcome.h"
#include "FileKind.h"

namespace kelvo {

using ConverterFunction = ConvertOutcome (*)(const std::string& optionId,
                                             const std::filesystem::path& file);

/// The converter of an image, PDF, document or video file. Throws ConvertError when it
/// cannot be had.
ConverterFunction converterOf(FileKind kind);

}  // namespace kelvo
