/*
 * Finds the picture an EPUB book names as its cover and turns it into packed RGBA pixels for a
 * thumbnail. A file is loaded into bytes, the bytes are opened as a zip and read as a book, and
 * the cover comes out still encoded; only the thumbnail decodes and shrinks it. A ConvertError
 * before that point ends as nullopt, so an unreadable book looks like one without a cover.
 */
#include "EpubCover.h"

#include <QImage>

#include "EpubBook.h"
#include "EpubReader.h"
#include "engine/core/ConvertError.h"
#include "engine/document/io/DocumentSource.h"
#include "engine/document/model/PictureBytes.h"

namespace kelvo {

namespace {

/// The most pixels a cover is decoded at: a large poster, not a bomb.
constexpr std::uint64_t maxCoverPixels = std::uint64_t{40} * 1000 * 1000;

}  // namespace

std::optional<QByteArray> EpubCover::ofBook(std::string bytes) {
    try {
        const std::optional<ZipArchive> archive = ZipArchive::open(std::move(bytes));
        if (!archive) {
            return std::nullopt;
        }
        // The book keeps a reference to the archive, so both live in this block and only the
        // unpacked bytes leave it.
        EpubBook book(*archive, EpubReader::maxBookBytes);
        if (book.package().cover.isEmpty()) {
            return std::nullopt;
        }
        return book.part(book.package().cover);
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> EpubCover::of(const std::filesystem::path& file) {
    try {
        return ofBook(documentBytes(file));
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

std::optional<Thumbnail> EpubCover::thumbnail(std::string bytes, int pixels) {
    const std::optional<QByteArray> cover = ofBook(std::move(bytes));
    if (!cover || pixels <= 0) {
        return std::nullopt;
    }
    const std::optional<QImage> decoded = PictureBytes::decoded(*cover, maxCoverPixels);
    if (!decoded || decoded->isNull()) {
        return std::nullopt;
    }
    QImage picture = *decoded;
    // Covers are only ever shrunk: with `pixels` at 256, one of 1000 by 1600 becomes 160 by 256,
    // and one of 100 by 160 stays as it is.
    if (picture.width() > pixels || picture.height() > pixels) {
        picture = picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    picture = picture.convertToFormat(QImage::Format_RGBA8888);
    Thumbnail made{picture.width(), picture.height(), {}};
    made.rgba.reserve(static_cast<std::size_t>(made.width) * made.height * 4);
    for (int row = 0; row < picture.height(); ++row) {
        const uchar* line = picture.constScanLine(row);
        made.rgba.insert(made.rgba.end(), line, line + static_cast<std::size_t>(made.width) * 4);
    }
    return made;
}

}  // namespace kelvo
