/*
 * Reads the first bytes of a regular file and answers every failure with less or no data instead
 * of an error.
 */
#include "FileHead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileDescriptor.h"

namespace kelvo {

std::string headOfRegularFile(const std::filesystem::path& file, std::size_t bytes) {
    const FileDescriptor descriptor = FileDescriptor::open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (!descriptor || ::fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    std::string head(bytes, '\0');
    std::size_t filled = 0;
    // One read may return less than asked, so it repeats until the string is full, the file ends
    // or a read fails.
    while (filled < head.size()) {
        const ssize_t got = ::read(descriptor.get(), head.data() + filled, head.size() - filled);
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    head.resize(filled);
    return head;
}

}  // namespace kelvo
