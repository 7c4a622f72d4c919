#include "PngExifChunks.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kelvo {

namespace {

constexpr std::size_t signatureSize = 8;
constexpr std::uint64_t chunkFrame = 12;  // length, type and CRC around the data
// What may follow the image data is a few small chunks; more than this is no file of libvips's.
constexpr std::uint64_t tailLimit = 16 << 20;

struct Chunk {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::string type;
};

std::uint32_t bigEndian32(const std::array<char, 8>& bytes) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

// The chunks up to IEND, from their headers alone; empty when the file is not whole.
std::vector<Chunk> chunksOf(std::istream& file, std::uint64_t size) {
    std::vector<Chunk> chunks;
    std::uint64_t at = signatureSize;
    while (at + chunkFrame <= size) {
        std::array<char, 8> header{};
        file.seekg(static_cast<std::streamoff>(at));
        if (!file.read(header.data(), header.size())) {
            return {};
        }
        const Chunk chunk{at, at + chunkFrame + bigEndian32(header),
                          std::string(header.data() + 4, 4)};
        if (chunk.end > size) {
            return {};
        }
        chunks.push_back(chunk);
        if (chunk.type == "IEND") {
            return chunks;
        }
        at = chunk.end;
    }
    return {};
}

}  // namespace

bool dropRepeatedExif(const std::filesystem::path& png) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(png, error);
    std::fstream file(png, std::ios::in | std::ios::out | std::ios::binary);
    if (error || !file) {
        return false;
    }
    const std::vector<Chunk> chunks = chunksOf(file, size);
    bool exifBeforeImage = false;
    bool imageSeen = false;
    std::vector<Chunk> tail;  // the chunks after the last image data chunk
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT") {
            imageSeen = true;
            tail.clear();
        } else if (!imageSeen) {
            exifBeforeImage = exifBeforeImage || chunk.type == "eXIf";
        } else {
            tail.push_back(chunk);
        }
    }
    if (!exifBeforeImage || tail.empty() || size - tail.front().start > tailLimit) {
        return true;
    }
    // Read the tail, keep what is not eXIf, write it back where the tail began and cut the rest.
    const std::uint64_t tailStart = tail.front().start;
    std::string bytes(size - tailStart, '\0');
    file.seekg(static_cast<std::streamoff>(tailStart));
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return false;
    }
    std::string kept;
    for (const Chunk& chunk : tail) {
        if (chunk.type != "eXIf") {
            kept.append(bytes, chunk.start - tailStart, chunk.end - chunk.start);
        }
    }
    kept.append(bytes, tail.back().end - tailStart, std::string::npos);  // anything after IEND
    if (kept.size() == bytes.size()) {
        return true;
    }
    file.seekp(static_cast<std::streamoff>(tailStart));
    if (!file.write(kept.data(), static_cast<std::streamsize>(kept.size())) || !file.flush()) {
        return false;
    }
    file.close();
    std::filesystem::resize_file(png, tailStart + kept.size(), error);
    return !error;
}

}  // namespace kelvo
