/*
 * Makes a folder with one file in it, then withdraws write access: by a read-only remount if the
 * process is root and could mount, otherwise by permission bits.
 */
#include "ReadOnlyFolder.h"

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/OutputPlace.h"

namespace kelvo::test {

ReadOnlyFolder::ReadOnlyFolder(const std::string& sourceName, const std::string& sourceBytes) {
    std::filesystem::create_directory(folder());
    if (::geteuid() == 0) {
        mounted_ = ::mount("none", folder().c_str(), "tmpfs", 0, nullptr) == 0;
    }
    // Written after the mount, which would otherwise hide the file, and before write access goes.
    std::ofstream(folder() / sourceName, std::ios::binary) << sourceBytes;
    if (mounted_) {
        ::mount("none", folder().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    } else {
        std::filesystem::permissions(folder(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (mounted_) {
        ::umount(folder().c_str());
    }
}

// Tests the folder itself, because mounted_ is also false when the permission bits did the job.
bool ReadOnlyFolder::usable() const {
    return !isWritableFolder(folder());
}

}  // namespace kelvo::test
