/*
 * Walks a GIF block by block and collects what the tests compare: screen size, loop count, frame
 * delays and frame count. A cursor over the whole file in memory hands out bytes, little-endian
 * words and text, and readGifFacts steers it by the kind byte that opens each block. Running out
 * of data or meeting an unknown block returns what was gathered so far, with complete left false.
 */
#include "GifFacts.h"

#include <fstream>
#include <iterator>
#include <string>

namespace kelvo::test {

namespace {

class Reader {
  public:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
    bool has(size_t count) const { return at_ + count <= bytes_.size(); }
    int byte() { return has(1) ? static_cast<unsigned char>(bytes_[at_++]) : -1; }
    int word() {
        const int low = byte();
        const int high = byte();
        return low < 0 || high < 0 ? -1 : low | high << 8;
    }
    // May carry the cursor past the end without complaint; byte() then gives -1 and has(0) is
    // false, which is how a cut file shows.
    void skip(size_t count) { at_ += count; }
    std::string text(size_t count) {
        std::string part = has(count) ? bytes_.substr(at_, count) : std::string();
        at_ += count;
        return part;
    }
    // Skips data sub-blocks up to and including the empty one.
    bool skipSubBlocks() {
        for (int size = byte(); size > 0; size = byte()) {
            skip(static_cast<size_t>(size));
        }
        return has(0);
    }

  private:
    std::string bytes_;
    size_t at_ = 0;
};

}  // namespace

GifFacts readGifFacts(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Reader reader{std::string(std::istreambuf_iterator<char>(in), {})};
    GifFacts facts;
    const std::string signature = reader.text(6);
    if (signature != "GIF89a" && signature != "GIF87a") {
        return facts;
    }
    facts.width = reader.word();
    facts.height = reader.word();
    const int packed = reader.byte();
    reader.skip(2);
    if (packed & 0x80) {
        // Three bytes for each of 2^(n+1) colours: packed 0xF7 has n = 7, so 3 << 8 = 768 bytes.
        reader.skip(3u << ((packed & 7) + 1));
    }
    while (reader.has(1)) {
        const int kind = reader.byte();
        if (kind == 0x3B) {
            facts.complete = true;
            return facts;
        }
        if (kind == 0x21) {
            const int label = reader.byte();
            if (label == 0xF9) {
                reader.skip(2);  // block size, flags
                facts.delays.push_back(reader.word());
                reader.skip(1);
            } else if (label == 0xFF) {
                const int size = reader.byte();
                const std::string application = reader.text(static_cast<size_t>(size));
                if (application == "NETSCAPE2.0") {
                    reader.skip(2);  // sub-block size, sub-block id
                    facts.loopCount = reader.word();
                }
            }
            // Both branches above stop just before the remaining sub-blocks or the empty one, so
            // this also passes over extensions that are not read.
            if (!reader.skipSubBlocks()) {
                return facts;
            }
        } else if (kind == 0x2C) {
            reader.skip(8);
            const int imagePacked = reader.byte();
            if (imagePacked & 0x80) {
                reader.skip(3u << ((imagePacked & 7) + 1));
            }
            reader.skip(1);  // LZW minimum code size
            if (!reader.skipSubBlocks()) {
                return facts;
            }
            ++facts.frames;
        } else {
            return facts;
        }
    }
    return facts;
}

}  // namespace kelvo::test
