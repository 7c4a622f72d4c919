#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/image/GifAnimation.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

// A GIF of 1 x 1 pixels with `pictures` pictures, each behind a graphic control extension,
// with a global colour table of two entries and an application extension (the loop block).
std::string smallGif(int pictures) {
    std::string gif = std::string("GIF89a") + std::string("\x01\x00\x01\x00\x80\x00\x00", 7) +
                      std::string(6, '\x7f');  // screen, packed field: a table of 2 colours
    gif += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < pictures; ++i) {
        gif += std::string("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);           // delay 0.1 s
        gif += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);  // descriptor
        gif += std::string("\x02\x02\x44\x01\x00", 5);  // LZW code size, one sub-block, end
    }
    return gif + "\x3b";
}

bool animated(const std::string& bytes) {
    std::istringstream in(bytes);
    return gifIsAnimated(in);
}

TEST(GifAnimation, TellsAnimationsFromStillPicturesAndDamagedData) {
    std::ifstream cogsFile(test::dataFile("images/libvips_cogs.gif"), std::ios::binary);
    const std::string cogs{std::istreambuf_iterator<char>(cogsFile), {}};
    const std::string two = smallGif(2);
    struct Case {
        std::string name;
        std::string bytes;
        bool animated;
    };
    const Case cases[] = {
        {"real five-frame animation", cogs, true},
        {"two pictures", two, true},
        {"one picture", smallGif(1), false},
        {"GIF87a signature", "GIF87a" + two.substr(6), true},
        {"cut inside the first picture", two.substr(0, two.find('\x2c') + 12), false},
        {"cut inside the loop block", two.substr(0, 20), false},
        {"cut before the colour table ends", two.substr(0, 15), false},
        {"second picture follows the trailer", smallGif(1) + two.substr(13), false},
        {"not a GIF", "\x89PNG\r\n\x1a\n" + two.substr(6), false},
        {"empty", "", false},
        {"a sub-block longer than the data", two.substr(0, 13) + "\x21\xff\xff" + "abc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(animated(c.bytes), c.animated) << c.name;
    }
}

TEST(GifAnimation, ReadsOnlyUpToTheSecondPicture) {
    // The second picture's data is never read: a huge stated length behind it does not matter.
    std::string bytes = smallGif(2);
    bytes.resize(bytes.size() - 1);
    bytes += std::string("\x21\xf9\xff", 3);  // a block that claims more than is there
    std::istringstream in(bytes);
    EXPECT_TRUE(gifIsAnimated(in));
    EXPECT_LT(in.tellg(), static_cast<std::streamoff>(bytes.size()));
}

}  // namespace
}  // namespace kelvo
