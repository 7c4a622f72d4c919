#include "ZipArchive.h"

#include <ctime>

#include "engine/core/ConvertError.h"
#include "engine/document/model/RichLimits.h"

namespace kelvo {

namespace {

using Source = Owned<zip_source_t, zip_source_free>;
using File = Owned<zip_file_t, zip_fclose>;
/// Ends a zip_error_t that lives on the stack: it is finished, not freed.
using ErrorScope = Owned<zip_error_t, zip_error_fini>;

/// The time stamp every packed part carries: midnight of 1 January 1980, the first day a zip
/// file can state, as Word itself writes it. The same document then packs to the same bytes
/// whenever it is packed.
std::time_t packedPartTime() {
    std::tm day{};
    day.tm_year = 80;
    day.tm_mday = 1;
    day.tm_isdst = -1;
    return std::mktime(&day);  // zip times are local times
}

const char* const tooLarge =
    "This document is too large to open: a part of it unpacks to more than 64 MB";
const char* const damaged = "This document is damaged: a part of it can't be unpacked";

}  // namespace

std::optional<ZipArchive> ZipArchive::open(std::string bytes) {
    return open(std::make_shared<const std::string>(std::move(bytes)));
}

std::optional<ZipArchive> ZipArchive::open(std::shared_ptr<const std::string> bytes) {
    ZipArchive result;
    result.bytes_ = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    ErrorScope errorOwner(&error);
    Source source(
        zip_source_buffer_create(result.bytes_->data(), result.bytes_->size(), 0, &error));
    if (!source) {
        return std::nullopt;
    }
    result.archive_.reset(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    if (!result.archive_) {
        return std::nullopt;
    }
    // zip_open_from_source took the source when it succeeded (it leaves it to the caller only
    // on failure): the archive frees it from now on.
    static_cast<void>(source.release());
    return result;
}

bool ZipArchive::has(const std::string& name) const {
    return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

std::optional<std::uint64_t> ZipArchive::statedSize(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive_.get(), index, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    return stat.size;
}

std::optional<std::string> ZipArchive::read(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    if (index < 0) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), index, 0, &stat) != 0) {
        throw ConvertError(damaged);
    }
    // The declared size may lie, so the limit is also kept while unpacking.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > RichLimits::maxPartBytes) {
        throw ConvertError(tooLarge);
    }
    File file(zip_fopen_index(archive_.get(), index, 0));
    if (!file) {
        throw ConvertError(damaged);
    }
    std::string content;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            throw ConvertError(damaged);
        }
        if (got == 0) {
            break;
        }
        if (content.size() + static_cast<std::size_t>(got) > RichLimits::maxPartBytes) {
            throw ConvertError(tooLarge);
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return content;
}

std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& parts,
                     ZipStorage storage) {
    const ConvertError failed("I couldn't pack the document");
    zip_error_t error;
    zip_error_init(&error);
    ErrorScope errorOwner(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        throw failed;
    }
    zip_source_keep(buffer.get());  // stays ours after the archive closes
    {
        ZipArchive::Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
        if (!archive) {
            zip_source_free(buffer.get());  // drop the reference the archive did not take
            throw failed;
        }
        const std::time_t partTime = packedPartTime();
        for (const auto& [name, content] : parts) {
            Source part(zip_source_buffer(archive.get(), content.data(), content.size(), 0));
            if (!part) {
                throw failed;
            }
            const zip_int64_t index =
                zip_file_add(archive.get(), name.c_str(), part.get(), ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                throw failed;
            }
            // zip_file_add took the part when it succeeded (it leaves it to the caller only on
            // failure): the archive frees it from now on.
            static_cast<void>(part.release());
            const bool stored = storage == ZipStorage::firstStored && index == 0;
            zip_set_file_compression(archive.get(), index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     stored ? 0 : 6);
            zip_file_set_mtime(archive.get(), index, partTime, 0);
        }
        if (zip_close(archive.get()) != 0) {
            throw failed;
        }
        // A zip_close that succeeds frees the archive (one that fails leaves it to be
        // discarded): nothing is left to own.
        static_cast<void>(archive.release());
    }
    if (zip_source_open(buffer.get()) != 0) {
        throw failed;
    }
    std::string bytes;
    char chunk[64 * 1024];
    for (zip_int64_t got; (got = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace kelvo
