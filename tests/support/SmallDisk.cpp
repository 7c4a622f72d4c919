#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace kelvo::test {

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

void SmallDisk::fill(std::size_t leave) {
    const auto filler = path() / ".filler";
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (descriptor < 0) {
        return;
    }
    // Written until the disk refuses, then given back down to `leave` free bytes.
    const std::vector<char> block(4096, 'x');
    while (::write(descriptor, block.data(), block.size()) > 0) {
    }
    ::close(descriptor);
    const auto size = std::filesystem::file_size(filler);
    std::filesystem::resize_file(filler, size > leave ? size - leave : 0);
}

}  // namespace kelvo::test
