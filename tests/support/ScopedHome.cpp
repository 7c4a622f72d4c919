#include "ScopedHome.h"

#include <cstdlib>
#include <fstream>

namespace kelvo::test {

void ScopedHome::SetUp() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    savedHome_ = home != nullptr ? home : "";
    hadConfig_ = config != nullptr;
    savedConfig_ = hadConfig_ ? config : "";
    setenv("HOME", home_.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
}

void ScopedHome::TearDown() {
    setenv("HOME", savedHome_.c_str(), 1);
    if (hadConfig_) {
        setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

void ScopedHome::pointXdgDownloadsAt(const std::string& value) {
    std::filesystem::create_directories(home_ / "config");
    std::ofstream(home_ / "config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"" << value << "\"\n";
}

}  // namespace kelvo::test
