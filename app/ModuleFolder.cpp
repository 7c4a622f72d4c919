/*
 * Looks beside the running executable first, at the path /proc gives; the installed path is
 * returned without a check, so a missing module shows only when it is loaded.
 */
#include "ModuleFolder.h"

#include <system_error>

namespace kelvo {

std::filesystem::path modulePath(std::string_view fileName) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = executable.parent_path();
    const std::filesystem::path beside = folder / fileName;
    if (std::filesystem::exists(beside, error)) {
        return beside;
    }
    return (folder / KELVO_INSTALLED_MODULES / fileName).lexically_normal();
}

}  // namespace kelvo
