// The document kind's module: its converter and the covers of its EPUB books, for the core.

#include <QGuiApplication>

#include "DocumentConverter.h"
#include "engine/core/KindModule.h"
#include "epub/EpubCover.h"

namespace kelvo {

namespace {

/// Every byte `reader` gives, nullopt when it fails or its budget ends first.
std::optional<std::string> allOf(BoundedReader& reader) {
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const std::int64_t got = reader.read(chunk, sizeof chunk);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

// Of the documents, only EPUB books name a cover; the core asks for those alone.
std::optional<Thumbnail> bookCover(BoundedReader& reader, const std::filesystem::path&,
                                   int pixels) {
    if (std::optional<std::string> book = allOf(reader)) {
        return EpubCover::thumbnail(std::move(*book), pixels);
    }
    return std::nullopt;
}

// Text layout and printing use Qt's fonts.
std::unique_ptr<QCoreApplication> documentApplication(int& argc, char** argv) {
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

}  // namespace kelvo

KELVO_MODULE_EXPORT const kelvo::KindConverters kelvo_kind_converters = {
    .convert = kelvo::ConvertEngine::document,
    .thumbnail = kelvo::bookCover,
    .application = kelvo::documentApplication,
};
