#include "EpubCover.h"

#include "EpubBook.h"
#include "EpubReader.h"
#include "engine/core/ConvertError.h"
#include "engine/document/io/DocumentSource.h"

namespace kelvo {

std::optional<QByteArray> EpubCover::of(const std::filesystem::path& file) {
    try {
        const std::optional<ZipArchive> archive = ZipArchive::open(documentBytes(file));
        if (!archive) {
            return std::nullopt;
        }
        EpubBook book(*archive, EpubReader::maxBookBytes);
        if (book.package().cover.isEmpty()) {
            return std::nullopt;
        }
        return book.part(book.package().cover);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

}  // namespace kelvo
