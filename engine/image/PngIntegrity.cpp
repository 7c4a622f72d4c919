#include "PngIntegrity.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>

namespace kelvo {

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunkFrame = 12;  // length, type and CRC around the data
constexpr std::size_t headerLength = 13;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

std::uint32_t crcOf(std::string_view bytes) {
    auto crc = static_cast<std::uint32_t>(::crc32(0, nullptr, 0));
    // zlib takes at most 4 GB at a time; a chunk is at most 2 GB long.
    return static_cast<std::uint32_t>(::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()),
                                              static_cast<uInt>(bytes.size())));
}

// The bytes of filtered scanlines that the header's image needs: a filter byte and the packed
// samples of each row, summed over the seven reduced images of an interlaced file.
std::optional<std::uint64_t> rawLength(std::string_view header) {
    const std::uint64_t width = bigEndian32(header, 0);
    const std::uint64_t height = bigEndian32(header, 4);
    const auto depth = static_cast<unsigned char>(header[8]);
    const auto colour = static_cast<unsigned char>(header[9]);
    const auto interlace = static_cast<unsigned char>(header[12]);
    static constexpr std::array<int, 7> channelsOfColour = {1, 0, 3, 1, 2, 0, 4};
    if (colour >= channelsOfColour.size() || channelsOfColour[colour] == 0 || depth == 0 ||
        interlace > 1) {
        return std::nullopt;
    }
    const std::uint64_t bitsPerPixel = std::uint64_t(channelsOfColour[colour]) * depth;
    const auto rows = [&](std::uint64_t columns, std::uint64_t count) -> std::uint64_t {
        return columns == 0 || count == 0 ? 0 : count * (1 + (columns * bitsPerPixel + 7) / 8);
    };
    if (interlace == 0) {
        return rows(width, height);
    }
    // Adam7: each pass's first column and row, and its steps.
    static constexpr std::array<std::array<int, 4>, 7> passes = {{{0, 0, 8, 8},
                                                                  {4, 0, 8, 8},
                                                                  {0, 4, 4, 8},
                                                                  {2, 0, 4, 4},
                                                                  {0, 2, 2, 4},
                                                                  {1, 0, 2, 2},
                                                                  {0, 1, 1, 2}}};
    std::uint64_t total = 0;
    for (const auto& [x0, y0, dx, dy] : passes) {
        const std::uint64_t columns = width > std::uint64_t(x0) ? (width - x0 + dx - 1) / dx : 0;
        const std::uint64_t count = height > std::uint64_t(y0) ? (height - y0 + dy - 1) / dy : 0;
        total += rows(columns, count);
    }
    return total;
}

// Inflates the concatenated IDAT data, throwing the output away, and tells whether it yields
// `needed` bytes before the stream ends or breaks.
class PixelStream {
  public:
    explicit PixelStream(std::uint64_t needed) : needed_(needed) {
        ok_ = ::inflateInit(&stream_) == Z_OK;
    }
    ~PixelStream() { ::inflateEnd(&stream_); }
    PixelStream(const PixelStream&) = delete;
    PixelStream& operator=(const PixelStream&) = delete;

    void feed(std::string_view data) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = static_cast<uInt>(data.size());
        while (ok_ && !ended_ && produced_ < needed_ && stream_.avail_in > 0) {
            std::array<Bytef, 1 << 16> sink;
            stream_.next_out = sink.data();
            stream_.avail_out = static_cast<uInt>(sink.size());
            const int status = ::inflate(&stream_, Z_NO_FLUSH);
            produced_ += sink.size() - stream_.avail_out;
            ended_ = status == Z_STREAM_END;
            ok_ = status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR;
        }
    }

    bool whole() const { return ok_ && produced_ >= needed_; }

  private:
    z_stream stream_{};
    std::uint64_t needed_;
    std::uint64_t produced_ = 0;
    bool ok_ = false;
    bool ended_ = false;
};

}  // namespace

bool pngLooksIntact(std::string_view bytes) {
    if (!bytes.starts_with(pngSignature)) {
        return true;  // not PNG data: the decoder judges it
    }
    // Walk the chunks: each must fit in the file with a matching checksum, IHDR first, and
    // the last must be IEND.
    std::optional<PixelStream> pixels;
    std::size_t at = pngSignature.size();
    while (at + chunkFrame <= bytes.size()) {
        const std::uint64_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - chunkFrame) {
            return false;
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (crcOf(bytes.substr(at + 4, 4 + length)) != bigEndian32(bytes, at + 8 + length)) {
            return false;
        }
        if (!pixels) {
            const std::optional<std::uint64_t> needed =
                type == "IHDR" && length == headerLength ? rawLength(data) : std::nullopt;
            if (!needed) {
                return false;
            }
            pixels.emplace(*needed);
        } else if (type == "IDAT") {
            pixels->feed(data);
        } else if (type == "IEND") {
            return pixels->whole();
        }
        at += chunkFrame + length;
    }
    return false;
}

}  // namespace kelvo
