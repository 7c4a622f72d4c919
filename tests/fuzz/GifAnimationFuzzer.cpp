// Any bytes as a GIF file, walked block by block up to its second picture.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/image/GifAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    (void)kelvo::gifIsAnimated(in);
    return 0;
}
