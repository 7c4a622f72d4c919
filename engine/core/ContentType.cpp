#include "ContentType.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "FileDescriptor.h"
#include "FreeWith.h"

namespace kelvo {

namespace {

// As much as the database's magic rules look at for the formats we read.
constexpr std::size_t sniffedBytes = 4096;

using GString = Owned<gchar, g_free>;

}  // namespace

std::string contentTypeOf(const std::filesystem::path& file) {
    // Not blocking: a pipe or a device named like a file is no content to sniff.
    const FileDescriptor descriptor = FileDescriptor::open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (!descriptor || ::fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    std::array<unsigned char, sniffedBytes> head{};
    std::size_t filled = 0;
    while (filled < head.size()) {
        const ssize_t got = ::read(descriptor.get(), head.data() + filled, head.size() - filled);
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled == 0) {
        return {};
    }
    gboolean uncertain = FALSE;
    const GString type(g_content_type_guess(nullptr, head.data(), filled, &uncertain));
    if (!type || uncertain) {
        return {};
    }
    const GString mime(g_content_type_get_mime_type(type.get()));
    return mime ? std::string(mime.get()) : std::string();
}

}  // namespace kelvo
