#pragma once

// Every kind of input the engine converts, one entry each, defined in the kind's own folder.

#include <filesystem>
#include <span>

#include "engine/core/KindEntry.h"
#include "engine/core/KindModule.h"

namespace kelvo {

/// The entries of every kind, in the order the wheel's kinds were listed.
std::span<const KindEntry* const> kinds();

/// The entry of `file`'s kind, by its lower-cased name extension when a kind lists it, else by
/// the content type of its first bytes; none for an unknown kind.
const KindEntry* kindEntryOf(const std::filesystem::path& file);

/// The converters of `kind`, from its module, which is opened the first time; throws
/// ConvertError when the module is missing or broken.
const KindConverters& convertersOf(const KindEntry& kind);

}  // namespace kelvo
