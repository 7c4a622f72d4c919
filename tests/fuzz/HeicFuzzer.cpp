// Any bytes as a HEIC photo, converted as the image converter converts one: the first byte
// picks the option (every format and action a HEIC takes, the rotation that keeps its colour
// profile included), the rest is the file. Whatever it makes is removed again.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ConvertEngine.h"

namespace {

// A folder of this process's own for the file and what is made from it, removed at exit.
class WorkFolder {
  public:
    WorkFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("kelvo-fuzz-heic-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& folder() {
    static const WorkFolder made;
    return made.path();
}

const std::vector<std::string>& optionIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const kelvo::ConvertOption& option : kelvo::ConvertEngine::options("photo.heic")) {
            if (option.id != "ocr" && option.id != "qr") {  // the recogniser is not ours
                all.push_back(option.id);
            }
        }
        return all;
    }();
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || optionIds().empty()) {
        return 0;
    }
    const std::string& optionId = optionIds()[data[0] % optionIds().size()];
    const std::filesystem::path file = folder() / "photo.heic";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    // A refusal or a failure is the converter turning the input down, which is fine.
    (void)kelvo::ConvertEngine::runHere(optionId, file);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    return 0;
}
