// File names from anywhere through classification, the choices offered and output naming.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ConvertEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string name(reinterpret_cast<const char*>(data), size);
    for (char& c : name) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    const std::filesystem::path file = std::filesystem::path("/nonexistent-kelvo") / name;
    kelvo::fileKindOf(file);
    kelvo::baseName(file);
    kelvo::ConvertEngine::options(file);
    kelvo::ConvertEngine::normalized(name);
    return 0;
}
