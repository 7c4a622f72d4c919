#include <gtest/gtest.h>

#include "engine/ConvertEngine.h"

namespace kelvo {
namespace {

std::vector<std::string> idsOf(const std::vector<ConvertOption>& options) {
    std::vector<std::string> ids;
    ids.reserve(options.size());
    for (const auto& option : options) {
        ids.push_back(option.id);
    }
    return ids;
}

const std::vector<std::string> imageActionIds = {"compress", "half", "rotate",
                                                 "strip",    "ocr",  "qr"};

std::vector<std::string> withImageActions(std::vector<std::string> formats) {
    formats.insert(formats.end(), imageActionIds.begin(), imageActionIds.end());
    return formats;
}

struct KindCase {
    std::string name;
    FileKind kind;
    std::vector<std::string> offered;
};

class OfferedOptions : public ::testing::TestWithParam<KindCase> {};

TEST_P(OfferedOptions, KindAndChoicesInOrder) {
    const KindCase& c = GetParam();
    EXPECT_EQ(fileKindOf("/tmp/" + c.name), c.kind);
    EXPECT_EQ(idsOf(ConvertEngine::options("/tmp/" + c.name)), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, OfferedOptions,
    ::testing::Values(
        KindCase{"photo.JPEG", FileKind::image, withImageActions({"png", "heic", "tiff", "pdf"})},
        KindCase{"photo.png", FileKind::image, withImageActions({"jpg", "heic", "tiff", "pdf"})},
        KindCase{"IMG_1.HEIC", FileKind::image, withImageActions({"png", "jpg", "tiff", "pdf"})},
        KindCase{"scan.heif", FileKind::image, withImageActions({"png", "jpg", "tiff", "pdf"})},
        KindCase{"scan.tif", FileKind::image, withImageActions({"png", "jpg", "heic", "pdf"})},
        KindCase{"photo.webp", FileKind::image,
                 withImageActions({"png", "jpg", "heic", "tiff", "pdf"})},
        KindCase{"anim.gif", FileKind::image,
                 withImageActions({"png", "jpg", "heic", "tiff", "pdf"})},
        KindCase{"old.bmp", FileKind::image,
                 withImageActions({"png", "jpg", "heic", "tiff", "pdf"})},
        KindCase{"scan.pdf", FileKind::pdf, {"png", "jpg", "txt", "docx", "rtf"}},
        KindCase{"notes.markdown", FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
        KindCase{"notes.md", FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
        KindCase{"notes.txt", FileKind::document, {"pdf", "docx", "rtf", "html"}},
        KindCase{"page.htm", FileKind::document, {"pdf", "docx", "rtf", "txt"}},
        KindCase{"Doc.Docx", FileKind::document, {"pdf", "rtf", "html", "txt"}},
        KindCase{"old.doc", FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
        KindCase{"letter.rtfd", FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
        KindCase{"letter.odt", FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
        KindCase{"site.webarchive", FileKind::document, {"pdf", "docx", "rtf", "html", "txt"}},
        KindCase{"clip.mov", FileKind::video, {"mp4", "gif", "m4a", "compress"}},
        KindCase{"clip.m4v", FileKind::video, {"mp4", "mov", "gif", "m4a", "compress"}},
        KindCase{"clip.MP4", FileKind::video, {"mov", "gif", "m4a", "compress"}},
        KindCase{"song.mp3", FileKind::audio, {"m4a", "wav", "aiff"}},
        KindCase{"song.aiff", FileKind::audio, {"m4a", "wav"}},
        KindCase{"song.aif", FileKind::audio, {"m4a", "wav"}},
        KindCase{"song.caf", FileKind::audio, {"m4a", "wav", "aiff"}},
        KindCase{"song.M4A", FileKind::audio, {"wav", "aiff"}},
        KindCase{"archive.zip", FileKind::unknown, {}}, KindCase{"Makefile", FileKind::unknown, {}},
        KindCase{"photo.raw", FileKind::unknown, {}}, KindCase{".mp3", FileKind::unknown, {}},
        KindCase{"trailing.", FileKind::unknown, {}}));

TEST(OfferedOptions, FormatsAndActionsCarryLabelsSymbolsAndRings) {
    const auto options = ConvertEngine::options("/tmp/photo.JPEG");
    ASSERT_EQ(options.size(), 10u);
    EXPECT_EQ(options[0], (ConvertOption{"png", "PNG", std::nullopt, 0}));
    EXPECT_EQ(options[3], (ConvertOption{"pdf", "PDF", std::nullopt, 0}));
    const std::vector<ConvertOption> actions(options.begin() + 4, options.end());
    const std::vector<ConvertOption> expected = {
        {"compress", "Compress", "arrow.down.right.and.arrow.up.left", 1},
        {"half", "Half size", "arrow.up.left.and.arrow.down.right", 1},
        {"rotate", "Rotate 90°", "rotate.right", 1},
        {"strip", "Strip metadata", "eye.slash", 1},
        {"ocr", "Extract text", "text.viewfinder", 1},
        {"qr", "Read QR code", "qrcode.viewfinder", 1},
    };
    EXPECT_EQ(actions, expected);
    EXPECT_EQ(ConvertEngine::options("/tmp/clip.mov").back(), expected.front());
}

TEST(Normalized, SynonymsAndCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jpeg", "jpg"},    {"JPEG", "jpg"}, {"tif", "tiff"}, {"heif", "heic"}, {"htm", "html"},
        {"markdown", "md"}, {"aif", "aiff"}, {"PNG", "png"},  {"webp", "webp"}, {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ConvertEngine::normalized(input), expected) << input;
    }
}

}  // namespace
}  // namespace kelvo
