#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace kelvo::test {

namespace {

// Writes to `file` until not one more byte fits: page-sized writes first, then single bytes.
void writeUntilFull(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return;
    }
    const std::string page(4096, 'x');
    while (::write(descriptor, page.data(), page.size()) > 0) {
    }
    while (::write(descriptor, "x", 1) > 0) {
    }
    ::close(descriptor);
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) {
    std::filesystem::create_directory(path());
    if (::geteuid() == 0) {
        const std::string options = "size=" + std::to_string(bytes);
        mounted_ = ::mount("none", path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(path().c_str(), MNT_DETACH);
    }
}

void SmallDisk::fill(const std::filesystem::path& name) const {
    writeUntilFull(path() / name);
}

void SmallDisk::fillLeaving(std::size_t leave) const {
    const auto filler = path() / ".filler";
    writeUntilFull(filler);
    // Given back down to `leave` free bytes.
    const auto size = std::filesystem::file_size(filler);
    std::filesystem::resize_file(filler, size > leave ? size - leave : 0);
}

}  // namespace kelvo::test
