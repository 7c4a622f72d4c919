/*
 * Redirects the home and XDG folders through the process environment. SetUp notes each old value
 * in saved_ and TearDown puts them back from it, so a fixture that overrides either must call this
 * one too.
 */
#include "ScopedHome.h"

#include <cstdlib>
#include <fstream>

namespace kelvo::test {

void ScopedHome::SetUp() {
    const std::pair<const char*, std::filesystem::path> places[] = {
        {"HOME", home_.path()},
        {"XDG_CONFIG_HOME", home_ / "config"},
        {"XDG_DATA_HOME", home_ / "data"},
    };
    for (const auto& [name, value] : places) {
        const char* before = std::getenv(name);
        // Copied before setenv, which may invalidate the pointer from getenv. An unset variable is
        // kept apart from an empty one.
        saved_.emplace_back(name,
                            before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
}

void ScopedHome::TearDown() {
    for (const auto& [name, before] : saved_) {
        if (before) {
            setenv(name.c_str(), before->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    saved_.clear();
}

void ScopedHome::pointXdgDownloadsAt(const std::string& value) {
    // SetUp only names this folder; without it the stream could not create the file.
    std::filesystem::create_directories(home_ / "config");
    std::ofstream(home_ / "config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"" << value << "\"\n";
}

}  // namespace kelvo::test
