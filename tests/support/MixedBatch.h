#pragma once

#include <filesystem>
#include <vector>

namespace kelvo::test {

/// A folder of images of which some convert and some cannot: `good` small PNGs of their own
/// colours and `bad` text files named like PNGs, interleaved, in name order.
struct MixedBatch {
    std::vector<std::filesystem::path> files;
    int good = 0;
    int bad = 0;
};
MixedBatch makeMixedBatch(const std::filesystem::path& folder, int good, int bad);

}  // namespace kelvo::test
