#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace kelvo::test {

/// What a GIF file says about itself, read from its blocks.
struct GifFacts {
    int width = 0;  // logical screen
    int height = 0;
    std::optional<int> loopCount;  // from the NETSCAPE2.0 block; none when absent
    std::vector<int> delays;       // per frame, in 1/100 s
    int frames = 0;
    bool complete = false;  // ends with the trailer
};

/// Reads the facts of a GIF; `complete` stays false for a damaged or cut file.
GifFacts readGifFacts(const std::filesystem::path& file);

}  // namespace kelvo::test
