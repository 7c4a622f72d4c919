/*
 * Replaces each metadata blob of a picture with a copy of its bytes, working on a copied image so
 * that the caller's fields stay untouched.
 */
#include "OwnMetadata.h"

#include "engine/core/FreeWith.h"

namespace kelvo {

namespace {

void freeNames(char** names) {
    g_strfreev(names);
}

}  // namespace

vips::VImage withOwnMetadata(const vips::VImage& image) {
    vips::VImage owned = image.copy();
    // The names are a separate list ending in null, so setting fields inside the loop does not
    // disturb the walk.
    const Owned<char*, freeNames> names(vips_image_get_fields(owned.get_image()));
    for (char** name = names.get(); name && *name; ++name) {
        if (owned.get_typeof(*name) != VIPS_TYPE_BLOB) {
            continue;
        }
        size_t length = 0;
        const void* data = owned.get_blob(*name, &length);
        vips_image_set_blob_copy(owned.get_image(), *name, data, length);
    }
    return owned;
}

}  // namespace kelvo
