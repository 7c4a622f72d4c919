/*
 * Finds a file's entry by walking one fixed table up to twice: first for an entry that lists the
 * extension, then, if none does, for one that knows the content type of the first bytes. The first
 * match wins in both walks, so the table's order settles any overlap. Converters are fetched
 * separately, through the module the entry names.
 */
#include "Kinds.h"

#include <array>

#include "engine/audio/AudioKind.h"
#include "engine/core/ContentType.h"
#include "engine/core/Modules.h"
#include "engine/document/DocumentKind.h"
#include "engine/image/ImageKind.h"
#include "engine/pdf/PdfKind.h"
#include "engine/video/VideoKind.h"

namespace kelvo {

std::span<const KindEntry* const> kinds() {
    static const std::array<const KindEntry*, 5> entries = {
        &imageKind(), &pdfKind(), &documentKind(), &videoKind(), &audioKind(),
    };
    return entries;
}

const KindEntry* kindEntryOf(const std::filesystem::path& file) {
    const std::string extension = lowerExtension(file);
    for (const KindEntry* entry : kinds()) {
        if (entry->lists(extension)) {
            return entry;
        }
    }
    // A name that says nothing we know: the first bytes decide.
    const std::string type = contentTypeOf(file);
    // Empty stands for an unreadable or empty file and for an uncertain guess alike.
    if (type.empty()) {
        return nullptr;
    }
    for (const KindEntry* entry : kinds()) {
        if (!entry->extensionOfContent(type).empty()) {
            return entry;
        }
    }
    return nullptr;
}

const KindConverters& convertersOf(const KindEntry& kind) {
    return moduleTable<KindConverters>(kind.module, kindModuleSymbol);
}

}  // namespace kelvo
