#pragma once

// The cover picture an EPUB book names, for its thumbnail.

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Thumbnail.h"

namespace kelvo::EpubCover {

/// The encoded bytes of the cover picture of the book `file` (as its package names it),
/// nullopt when it names none or the book cannot be read. Reads nothing but the book.
std::optional<QByteArray> of(const std::filesystem::path& file);

/// The cover picture of the book `bytes`, as of() finds it.
std::optional<QByteArray> ofBook(std::string bytes);

/// The cover of the book `bytes` decoded within the document pictures' limits and shrunk to
/// at most `pixels` on its longer side; nullopt when it has none that decodes.
std::optional<Thumbnail> thumbnail(std::string bytes, int pixels);

}  // namespace kelvo::EpubCover
