#pragma once

// A document file as the readers see it: its name, and its bytes and zip container, read once
// however many readers look at them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ZipArchive.h"

namespace kelvo {

class DocumentSource {
  public:
    /// `file` with its extension as the engine names it (ConvertEngine::normalized: lower
    /// case, synonyms joined, "htm" as "html"), without the point.
    DocumentSource(std::filesystem::path file, std::string extension);

    const std::filesystem::path& file() const { return file_; }
    /// The file's name, as sentences name it.
    std::string fileName() const { return file_.filename().string(); }
    const std::string& extension() const { return extension_; }
    /// Whether the file is a folder (an RTFD bundle).
    bool isFolder() const;

    /// The file's bytes (documentBytes), read on the first call. Throws ConvertError.
    std::string_view bytes();
    /// Whether the bytes begin like a zip archive. Throws ConvertError.
    bool beginsLikeZip();
    /// The zip archive the bytes make, opened on the first call; nullptr when they don't
    /// begin like one or can't be opened. Throws ConvertError.
    const ZipArchive* zip();

  private:
    std::filesystem::path file_;
    std::string extension_;
    std::shared_ptr<const std::string> bytes_;
    std::optional<ZipArchive> zip_;
    bool zipOpened_ = false;
};

/// The bytes of a document file, at most RichLimits::maxPartBytes. Throws ConvertError.
std::string documentBytes(const std::filesystem::path& file);

}  // namespace kelvo
