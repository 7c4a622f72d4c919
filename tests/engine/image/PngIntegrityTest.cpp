#include <gtest/gtest.h>
#include <zlib.h>

#include <thread>

#include "engine/ConvertEngine.h"
#include "engine/image/PngIntegrity.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

const std::vector<std::string> completePngs = {
    "images/libvips_indexed.png",
    "images/libvips_rgba.png",
    "images/libvips_trans-x.png",
    "images/pillow_exif_imagemagick_orientation.png",
    "images/tesseract_phototest-rotated-R.png",
};

// The PNG chunk `type` holding `data`, with its length and checksum.
std::string chunk(const std::string& type, const std::string& data) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return bigEndian(std::uint32_t(data.size())) + body + bigEndian(crc);
}

// A grey 8-bit PNG of `width` x `height` whose IDAT holds `pixels` compressed.
std::string greyPng(std::uint32_t width, std::uint32_t height, const std::string& pixels,
                    bool interlaced = false) {
    std::string header = chunk(
        "IHDR", std::string{char(width >> 24), char(width >> 16), char(width >> 8), char(width),
                            char(height >> 24), char(height >> 16), char(height >> 8), char(height),
                            8, 0, 0, 0, char(interlaced ? 1 : 0)});
    uLongf size = ::compressBound(uLong(pixels.size()));
    std::string packed(size, '\0');
    ::compress(reinterpret_cast<Bytef*>(packed.data()), &size,
               reinterpret_cast<const Bytef*>(pixels.data()), uLong(pixels.size()));
    packed.resize(size);
    return "\x89PNG\r\n\x1a\n" + header + chunk("IDAT", packed) + chunk("IEND", "");
}

TEST(PngIntegrity, TellsWholeFilesFromCutOnes) {
    for (const std::string& name : completePngs) {
        const auto file = test::dataFile(name);
        SCOPED_TRACE(name);
        const std::string bytes = test::snapshotOf(file).bytes;
        EXPECT_TRUE(pngChunksIntact(bytes));
        for (const double kept : {0.99, 0.5, 0.1}) {
            const auto cut = static_cast<std::size_t>(static_cast<double>(bytes.size()) * kept);
            EXPECT_FALSE(pngChunksIntact(bytes.substr(0, cut))) << kept;
        }
        // A chunk length pointing far past the end must not be followed.
        std::string lying = bytes.substr(0, 33) + std::string("\xff\xff\xff\xf0IDAT", 8);
        EXPECT_FALSE(pngChunksIntact(lying));
    }
    EXPECT_TRUE(pngChunksIntact("not png data at all"));
}

// Any one flipped bit after the signature breaks a checksum or the chunk walk.
TEST(PngIntegrity, RefusesEveryFlippedBit) {
    for (const std::string& name : completePngs) {
        const std::string bytes = test::snapshotOf(test::dataFile(name)).bytes;
        SCOPED_TRACE(name);
        for (std::size_t at = 8; at < bytes.size(); at += 1 + bytes.size() / 97) {
            for (const int bit : {0, 7}) {
                std::string flipped = bytes;
                flipped[at] = char(flipped[at] ^ (1 << bit));
                EXPECT_FALSE(pngChunksIntact(flipped)) << "byte " << at << ", bit " << bit;
            }
        }
    }
}

// Checksums that match bytes an encoder got wrong: the pixel data itself must add up, which
// the decoder tells.
TEST(PngIntegrity, PixelDataMustFillTheImage) {
    const std::string rows4x3(std::size_t{3} * 5, '\0');  // filter byte and 4 samples, 3 rows
    struct Case {
        std::string what;
        std::string png;
        std::string failure;  // none for an intact file
    };
    const std::string unreadable = "I couldn't read this image";
    const std::string unopenable = "I couldn't open grey.png";  // no header to go by
    const std::vector<Case> cases = {
        {"exact", greyPng(4, 3, rows4x3), ""},
        {"one row short", greyPng(4, 3, rows4x3.substr(0, 10)), unreadable},
        {"one byte short", greyPng(4, 3, rows4x3.substr(0, 14)), unreadable},
        {"extra bytes", greyPng(4, 3, rows4x3 + "xx"), ""},
        // Adam7 of 4 x 3: passes 1, 4, 5, 6 and 7 hold 1, 1, 1, 2 and 1 rows of 1, 1, 2, 2 and
        // 4 samples, each row after its filter byte.
        {"interlaced exact", greyPng(4, 3, std::string(2 + 2 + 3 + 2 * 3 + 5, '\0'), true), ""},
        {"interlaced, rows as if not", greyPng(4, 3, rows4x3, true), unreadable},
        {"no pixel data",
         "\x89PNG\r\n\x1a\n" + greyPng(4, 3, rows4x3).substr(8, 25) + chunk("IEND", ""),
         unopenable},
        {"IDAT before IHDR",
         "\x89PNG\r\n\x1a\n" + chunk("IDAT", "x") + greyPng(4, 3, rows4x3).substr(8), unopenable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder folder;
        const auto file = folder.write("grey.png", c.png);
        for (const std::string id : {"jpg", "half"}) {
            const ConvertResult result = ConvertEngine::runHere(id, file);
            EXPECT_EQ(test::failureOf(result), c.failure) << id;
        }
    }
    EXPECT_FALSE(pngChunksIntact(cases[6].png)) << cases[6].what;
    EXPECT_FALSE(pngChunksIntact(cases[7].png)) << cases[7].what;
}

// The PNG `bytes` with one bit of its pixel data's deflate stream flipped, at `share` of the
// way in, or cut there, each with its checksum made to match: only the decoder sees either.
std::string withPixelDamage(const std::string& bytes, double share, bool cut) {
    std::string out = bytes.substr(0, 8);
    bool damaged = false;  // the first pixel data chunk is; a cut drops the ones after it
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::size_t length = std::size_t(static_cast<unsigned char>(bytes[at])) << 24 |
                                   std::size_t(static_cast<unsigned char>(bytes[at + 1])) << 16 |
                                   std::size_t(static_cast<unsigned char>(bytes[at + 2])) << 8 |
                                   std::size_t(static_cast<unsigned char>(bytes[at + 3]));
        const std::string type = bytes.substr(at + 4, 4);
        std::string data = bytes.substr(at + 8, length);
        const bool first = type == "IDAT" && !damaged;
        if (first) {
            const auto where = static_cast<std::size_t>(static_cast<double>(data.size()) * share);
            if (cut) {
                data.resize(where);
            } else {
                data[where] = char(data[where] ^ 0x10);
            }
            damaged = true;
        }
        if (first || type != "IDAT" || !cut) {
            out += chunk(type, data);
        }
        at += 12 + length;
    }
    return out;
}

// Damage found while decoding depended on how the decoder's threads were scheduled; under
// load the same file was now refused, now made into a nearly empty picture. Few conversions
// at a time give each of them many libvips threads, many give each one.
TEST(PngIntegrity, FlippedPngIsRefusedAlikeUnderLoad) {
    const std::string bytes = test::snapshotOf(test::dataFile("images/libvips_rgba.png")).bytes;
    std::string flipped = bytes;
    flipped[flipped.size() * 2 / 3] = char(flipped[flipped.size() * 2 / 3] ^ 0x10);
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"a checksum broken", flipped},
        {"deflate data flipped", withPixelDamage(bytes, 0.5, false)},
        {"deflate data cut", withPixelDamage(bytes, 0.5, true)},
    };
    for (const auto& [what, png] : damaged) {
        ASSERT_EQ(pngChunksIntact(png), what != "a checksum broken") << what;
        for (const int threads : {2, 16}) {
            SCOPED_TRACE(what + ", " + std::to_string(threads) + " at a time");
            test::TempFolder folder;
            constexpr int runs = 48;
            std::vector<std::filesystem::path> files;
            files.reserve(runs);
            for (int run = 0; run < runs; ++run) {
                files.push_back(folder.write("photo" + std::to_string(run) + ".png", png));
            }
            std::vector<std::string> failures(runs);
            {
                std::vector<std::jthread> workers;
                workers.reserve(threads);
                for (int worker = 0; worker < threads; ++worker) {
                    workers.emplace_back([&, worker] {
                        for (int run = worker; run < runs; run += threads) {
                            failures[run] =
                                test::failureOf(ConvertEngine::runHere("jpg", files[run]));
                        }
                    });
                }
            }
            for (int run = 0; run < runs; ++run) {
                EXPECT_EQ(failures[run], "I couldn't read this image") << "run " << run;
            }
            EXPECT_EQ(folder.names().size(), std::size_t(runs));
        }
    }
}

// libvips notices a cut-short PNG only now and then; every attempt must fail, whatever the
// action, and leave nothing.
TEST(PngIntegrity, CutShortPngFailsEveryTime) {
    const auto whole = test::dataFile("images/libvips_rgba.png");
    test::TempFolder folder;
    const std::string bytes = test::snapshotOf(whole).bytes;
    const auto cut = folder.write("photo.png", bytes.substr(0, bytes.size() / 2));
    for (int attempt = 0; attempt < 8; ++attempt) {
        for (const std::string id : {"half", "rotate", "jpg", "compress"}) {
            EXPECT_EQ(test::failureOf(ConvertEngine::runHere(id, cut)),
                      "I couldn't read this image")
                << id << ", attempt " << attempt;
        }
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"photo.png"});
}

}  // namespace
}  // namespace kelvo
