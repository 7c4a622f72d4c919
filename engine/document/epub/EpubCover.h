#pragma once

// The cover picture an EPUB book names, for its thumbnail.

#include <QByteArray>
#include <filesystem>
#include <optional>

namespace kelvo::EpubCover {

/// The encoded bytes of the cover picture of the book `file` (as its package names it),
/// nullopt when it names none or the book cannot be read. Reads nothing but the book.
std::optional<QByteArray> of(const std::filesystem::path& file);

}  // namespace kelvo::EpubCover
