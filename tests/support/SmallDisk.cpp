#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace kelvo::test {

SmallDisk::SmallDisk(size_t bytes) {
    std::filesystem::create_directory(path());
    mounted_ =
        ::mount("none", path().c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(path().c_str(), MNT_DETACH);
    }
}

void SmallDisk::fill(const std::filesystem::path& name) const {
    const int file =
        ::open((path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return;
    }
    // Page-sized writes first, then single bytes, until not one more fits.
    const std::string page(4096, 'x');
    while (::write(file, page.data(), page.size()) > 0) {
    }
    while (::write(file, "x", 1) > 0) {
    }
    ::close(file);
}

}  // namespace kelvo::test
