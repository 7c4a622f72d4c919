#include "ContentType.h"

#include <gio/gio.h>

#include "FileHead.h"
#include "FreeWith.h"

namespace kelvo {

namespace {

// As much as the database's magic rules look at for the formats we read.
constexpr std::size_t sniffedBytes = 4096;

using GString = Owned<gchar, g_free>;

}  // namespace

std::string contentTypeOf(const std::filesystem::path& file) {
    const std::string head = headOfRegularFile(file, sniffedBytes);
    if (head.empty()) {
        return {};
    }
    gboolean uncertain = FALSE;
    const GString type(g_content_type_guess(nullptr, reinterpret_cast<const guchar*>(head.data()),
                                            head.size(), &uncertain));
    if (!type || uncertain) {
        return {};
    }
    const GString mime(g_content_type_get_mime_type(type.get()));
    return mime ? std::string(mime.get()) : std::string();
}

}  // namespace kelvo
