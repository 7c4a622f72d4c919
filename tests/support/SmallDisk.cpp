/*
 * Mounts a tmpfs of limited size on a subfolder of a temporary folder and detaches it at the end.
 */
#include "SmallDisk.h"

#include <sys/mount.h>

#include <string>

namespace kelvo::test {

SmallDisk::SmallDisk(size_t bytes) {
    std::filesystem::create_directory(path());
    mounted_ =
        ::mount("none", path().c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // A lazy detach works even while a file on the disk is still open.
    if (mounted_) {
        ::umount2(path().c_str(), MNT_DETACH);
    }
}

}  // namespace kelvo::test
