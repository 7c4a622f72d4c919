#pragma once

// A zip container (DOCX, ODT) read from memory, every part read under a size limit.

#include <zip.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FreeWith.h"

namespace kelvo {

class ZipArchive {
  public:
    /// Opens `bytes` (kept by the archive); nullopt when they are not a zip archive.
    static std::optional<ZipArchive> open(std::string bytes);
    /// Opens `bytes` shared with their owner, who may go on reading them.
    static std::optional<ZipArchive> open(std::shared_ptr<const std::string> bytes);

    bool has(const std::string& name) const;

    /// The unpacked part `name`, or nullopt when there is none. Throws ConvertError when it
    /// unpacks to more than RichLimits::maxPartBytes or cannot be unpacked.
    std::optional<std::string> read(const std::string& name) const;

    /// The size the archive states for the unpacked part `name`, or nullopt when there is no
    /// such part or it states none. The statement may lie; read() keeps its limit regardless.
    std::optional<std::uint64_t> statedSize(const std::string& name) const;

    /// An open archive, dropped unwritten with its owner.
    using Archive = Owned<zip_t, zip_discard>;

  private:
    ZipArchive() = default;

    std::shared_ptr<const std::string> bytes_;
    Archive archive_;
};

/// How the parts of a new zip archive are packed.
enum class ZipStorage {
    deflated,
    /// The first part stored as it is, the rest deflated: an OpenDocument's mimetype.
    firstStored,
};

/// The bytes of a new zip archive holding `parts` (name, content) in that order, deflated.
/// Throws ConvertError.
std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& parts,
                     ZipStorage storage = ZipStorage::deflated);

}  // namespace kelvo
