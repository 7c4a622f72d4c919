#pragma once

#include <filesystem>
#include <string>

namespace kelvo {

/// What an input file is, decided by its lower-cased name extension, or by its first bytes when
/// no kind knows the extension.
enum class FileKind { image, pdf, document, video, audio, unknown };

/// The lower-cased text after the last point of the last path component; empty when none.
std::string lowerExtension(const std::filesystem::path& file);

/// The last path component without its extension (holiday.photo.jpg gives holiday.photo).
std::string baseName(const std::filesystem::path& file);

}  // namespace kelvo
