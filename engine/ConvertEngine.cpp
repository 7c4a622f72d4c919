// What the engine tells of a file before converting it: its kind, its choices, its weight and
// its look, all read from the entry of its kind.

#include "ConvertEngine.h"

#include <malloc.h>

#include <cstdlib>

#include "Kinds.h"
#include "engine/core/Leftovers.h"
#include "engine/core/SignalCleanup.h"
#include "engine/core/TextCase.h"
#include "engine/image/ImageLimits.h"

namespace kelvo {

namespace {

// A file of no known kind is never converted; a batch counts it as the lightest kind.
constexpr BatchWeight unknownWeight = {1, 64ull << 20};

// Blocks of this size and more are mapped for themselves and unmapped when freed. glibc's own
// threshold rises to 32 MB once such a block is freed, after which pixel buffers stay in the
// heaps of the threads that used them; a tray would keep a batch's peak for good.
constexpr int ownMappingFrom = 1 << 20;

}  // namespace

FileKind fileKindOf(const std::filesystem::path& file) {
    const KindEntry* entry = kindEntryOf(file);
    return entry ? entry->kind : FileKind::unknown;
}

std::string ConvertEngine::normalized(std::string_view extension) {
    std::string lower = lowerCased(std::string(extension));
    for (const KindEntry* entry : kinds()) {
        if (const std::string_view canonical = entry->canonical(lower); canonical != lower) {
            return std::string(canonical);
        }
    }
    return lower;
}

std::vector<ConvertOption> ConvertEngine::options(const std::filesystem::path& file) {
    const KindEntry* entry = kindEntryOf(file);
    if (!entry) {
        return {};
    }
    const std::string own = entry->formatOf(file);
    const std::vector<std::string> formats =
        entry->formatsFor ? entry->formatsFor(file) : entry->formats;
    std::vector<ConvertOption> offered;
    for (const std::string& format : formats) {
        if (format != own) {
            offered.push_back({format, upperCased(format), std::nullopt, 0});
        }
    }
    offered.insert(offered.end(), entry->actions.begin(), entry->actions.end());
    return offered;
}

std::vector<KindChoices> ConvertEngine::kindChoices() {
    std::vector<KindChoices> all;
    for (const KindEntry* entry : kinds()) {
        KindChoices choices{entry->kind, {entry->extensions.begin(), entry->extensions.end()}, {}};
        for (const std::string& format : entry->formats) {
            choices.options.push_back({format, upperCased(format), std::nullopt, 0});
        }
        choices.options.insert(choices.options.end(), entry->actions.begin(), entry->actions.end());
        all.push_back(std::move(choices));
    }
    return all;
}

BatchWeight ConvertEngine::weightOf(const std::filesystem::path& file, unsigned cores) {
    const KindEntry* entry = kindEntryOf(file);
    return entry ? entry->weight(file, cores) : unknownWeight;
}

ThumbnailStyle ConvertEngine::thumbnailStyle(const std::filesystem::path& file) {
    const KindEntry* entry = kindEntryOf(file);
    return entry ? entry->thumbnail : ThumbnailStyle::none;
}

const char* ConvertEngine::iconName(const std::filesystem::path& file) {
    const KindEntry* entry = kindEntryOf(file);
    return entry ? entry->iconName : nullptr;
}

void ConvertEngine::prepareProcess() {
    fitAllocatorToLimits();
    // libvips sets VIPSHOME when it first starts, from whichever thread starts it, while other
    // threads may read the environment (fontconfig does): set here, it leaves libvips nothing
    // to write, and its own modules (HEIC, JPEG XL) are found where its package put them.
    ::setenv("VIPSHOME", KELVO_VIPS_PREFIX, 0);
    // SVT-AV1 (WebM's encoder) prints its notes on standard error unless told not to; it reads
    // this when an encoder first starts, perhaps on another thread.
    ::setenv("SVT_LOG", "0", 0);
    ::mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    // Then at once: a terminating signal at any later moment removes the pending outputs.
    installSignalCleanup();
}

void ConvertEngine::sayOnAllocationAbort(const std::string& line, int status) {
    if (underMemoryLimit()) {
        endLibraryAbortsWith(line, status);
    }
}

void ConvertEngine::tidyLeftoversWhenWriting(bool on) {
    removeLeftoversWhenWriting(on);
}

}  // namespace kelvo
