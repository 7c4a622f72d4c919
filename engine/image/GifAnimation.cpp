#include "GifAnimation.h"

#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/FileHead.h"

namespace kelvo {

namespace {

constexpr std::string_view gif87 = "GIF87a";
constexpr std::string_view gif89 = "GIF89a";
constexpr std::size_t screenDescriptorLength = 7;  // after the signature
constexpr std::size_t imageDescriptorLength = 9;   // after the introducer
constexpr int extensionIntroducer = 0x21;
constexpr int imageIntroducer = 0x2c;
constexpr int colourTableFlag = 0x80;
constexpr int colourTableSizeBits = 0x07;
// The wheel asks while it opens, on its own thread: it reads no more than this of a GIF. A
// first picture larger than that (a screen-sized GIF that changes little) counts as a still.
constexpr std::size_t animationProbeBytes = 2u << 20;

// Moves past `count` bytes; false when the data ends first.
bool skip(std::istream& in, std::streamoff count) {
    in.ignore(count);
    return in.gcount() == count;
}

// Moves past a colour table, present when `packed` says so, of 3 * 2^(n + 1) bytes.
bool skipColourTable(std::istream& in, int packed) {
    if ((packed & colourTableFlag) == 0) {
        return true;
    }
    return skip(in, std::streamoff{3} << ((packed & colourTableSizeBits) + 1));
}

// Moves past a run of data sub-blocks: each a length byte and that many bytes, ending with a
// length of 0.
bool skipSubBlocks(std::istream& in) {
    for (;;) {
        const int length = in.get();
        if (length == std::char_traits<char>::eof()) {
            return false;
        }
        if (length == 0) {
            return true;
        }
        if (!skip(in, length)) {
            return false;
        }
    }
}

}  // namespace

bool gifIsAnimated(std::istream& in) {
    std::array<char, 6> signature{};
    in.read(signature.data(), signature.size());
    const std::string_view read(signature.data(), static_cast<std::size_t>(in.gcount()));
    if (read != gif87 && read != gif89) {
        return false;
    }
    std::array<char, screenDescriptorLength> screen{};
    if (!in.read(screen.data(), screen.size()) ||
        !skipColourTable(in, static_cast<unsigned char>(screen[4]))) {
        return false;
    }
    int pictures = 0;
    for (;;) {
        const int introducer = in.get();
        if (introducer == extensionIntroducer) {
            if (in.get() == std::char_traits<char>::eof() || !skipSubBlocks(in)) {
                return false;
            }
        } else if (introducer == imageIntroducer) {
            if (++pictures == 2) {
                return true;
            }
            std::array<char, imageDescriptorLength> descriptor{};
            if (!in.read(descriptor.data(), descriptor.size()) ||
                !skipColourTable(in, static_cast<unsigned char>(descriptor[8])) ||
                in.get() == std::char_traits<char>::eof() || !skipSubBlocks(in)) {
                return false;
            }
        } else {
            return false;  // the trailer, the end of the data or a damaged block
        }
    }
}

bool gifFileIsAnimated(const std::filesystem::path& file) {
    // Regular files only, never waited on: a pipe or a device named like a GIF is not read.
    std::string head = headOfRegularFile(file, animationProbeBytes);
    std::istringstream in(std::move(head));
    return gifIsAnimated(in);
}

}  // namespace kelvo
