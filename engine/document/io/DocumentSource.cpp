/*
 * Loads a document file on demand and keeps what it loaded, so that several readers can probe it
 * in turn. The zip check and the archive both go through bytes(), which reads the file once and
 * shares that one buffer with the archive.
 */
#include "DocumentSource.h"

#include <fstream>

#include "engine/core/ConvertError.h"
#include "engine/document/model/DocumentMessages.h"
#include "engine/document/model/RichLimits.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view zipSignature = "PK\x03\x04";

}  // namespace

std::string documentBytes(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        throw ConvertError::fromSystem(error);
    }
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (size > RichLimits::maxPartBytes) {
        throw ConvertError(DocumentMessages::pageTooLarge);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1"),
                           {file.filename().string()});
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // If the file shrank after its size was taken, the zeros that were not overwritten are
    // dropped.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

DocumentSource::DocumentSource(fs::path file, std::string extension)
    : file_(std::move(file)), extension_(std::move(extension)) {}

bool DocumentSource::isFolder() const {
    std::error_code error;
    return fs::is_directory(file_, error);
}

std::string_view DocumentSource::bytes() {
    if (!bytes_) {
        bytes_ = std::make_shared<const std::string>(documentBytes(file_));
    }
    return *bytes_;
}

bool DocumentSource::beginsLikeZip() {
    return bytes().starts_with(zipSignature);
}

const ZipArchive* DocumentSource::zip() {
    if (!zipOpened_) {
        zipOpened_ = true;
        if (beginsLikeZip()) {
            // beginsLikeZip() has filled bytes_ by now, so the archive shares the buffer and
            // copies nothing.
            zip_ = ZipArchive::open(bytes_);
        }
    }
    return zip_ ? &*zip_ : nullptr;
}

}  // namespace kelvo
