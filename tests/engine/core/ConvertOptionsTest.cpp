/*
 * Pins down what the converter offers for a file name: its kind, the ids of its choices in order,
 * and for one image the label, symbol and ring of those choices too. The tests create no files, so
 * for a known extension the answer has to come from the name alone. A table of cases runs through
 * one parameterized test that reduces the offered options to their ids; a separate test compares
 * whole options, and the last one checks how extensions are folded to one spelling. The tests
 * share no changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/ConvertEngine.h"

namespace kelvo {
namespace {

// Keeps the order of the options and drops label, symbol and ring, so a table case can be written
// as a plain list of ids and a failed comparison prints readable strings.
std::vector<std::string> idsOf(const std::vector<ConvertOption>& options) {
    std::vector<std::string> ids;
    ids.reserve(options.size());
    for (const auto& option : options) {
        ids.push_back(option.id);
    }
    return ids;
}

// The order counts: these ids are compared position by position, after the formats. The list of
// full actions further down repeats the same order, so a new or moved image action has to be
// changed in both places.
const std::vector<std::string> imageActionIds = {"compress", "half", "rotate",
                                                 "strip",    "ocr",  "qr"};

// Takes the list by value, so it can extend its own copy and return it. For photo.JPEG the six
// formats from png to pdf become twelve ids, with compress at index 6 and qr at index 11.
std::vector<std::string> withImageActions(std::vector<std::string> formats) {
    formats.insert(formats.end(), imageActionIds.begin(), imageActionIds.end());
    return formats;
}

// The name is a bare file name, to which the test adds a folder. The offered list is the complete
// expectation, not a sample, and stays empty for a kind that is unknown.
struct KindCase {
    std::string name;
    FileKind kind;
    std::vector<std::string> offered;
};

// Holds no state and just carries the parameter. The plain TEST of the same name further down does
// not use this class; GoogleTest keeps the two suites apart because the parameterized one is
// registered with the prefix EveryKind.
class OfferedOptions : public ::testing::TestWithParam<KindCase> {};

// Both checks are EXPECT, so a wrong kind still lets the list be compared. Vector equality makes a
// missing, extra or swapped id fail alike.
TEST_P(OfferedOptions, KindAndChoicesInOrder) {
    const KindCase& c = GetParam();
    EXPECT_EQ(fileKindOf("/tmp/" + c.name), c.kind);
    EXPECT_EQ(idsOf(ConvertEngine::options("/tmp/" + c.name)), c.offered);
}

// A format is left out when the file already holds it, synonyms included: photo.JPEG lacks jpg,
// scan.heif lacks heic and scan.tif lacks tiff. Near relatives are not treated as the same:
// clip.m4v is still offered mp4, and flat.FODT odt. Images end with the six actions, videos with
// compress alone, while PDFs, documents and sounds have formats only. The mixed-case names show
// that case is ignored. At the end, .mp3 is unknown because a leading dot starts a hidden name,
// not an extension. Cases carry no names of their own, so GoogleTest numbers them from 0, and
// inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, OfferedOptions,
    ::testing::Values(
        KindCase{"photo.JPEG", FileKind::image,
                 withImageActions({"png", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"photo.png", FileKind::image,
                 withImageActions({"jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"IMG_1.HEIC", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "tiff", "pdf"})},
        KindCase{"scan.heif", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "tiff", "pdf"})},
        KindCase{"scan.tif", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "pdf"})},
        KindCase{"photo.webp", FileKind::image,
                 withImageActions({"png", "jpg", "avif", "heic", "tiff", "pdf"})},
        KindCase{"photo.AVIF", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "heic", "tiff", "pdf"})},
        KindCase{"anim.gif", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"old.bmp", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"logo.svg", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"logo.svgz", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"shot.jxl", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"scan.jp2", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"scan.J2K", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"grey.pgm", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"dots.pbm", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"map.ppm", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"any.pnm", FileKind::image,
                 withImageActions({"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"})},
        KindCase{"scan.pdf", FileKind::pdf, {"png", "jpg", "txt", "docx", "rtf"}},
        KindCase{
            "notes.markdown", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "txt"}},
        KindCase{"notes.md", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "txt"}},
        KindCase{"notes.txt", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "md"}},
        KindCase{"page.htm", FileKind::document, {"pdf", "docx", "odt", "rtf", "md", "txt"}},
        KindCase{"Doc.Docx", FileKind::document, {"pdf", "odt", "rtf", "html", "md", "txt"}},
        KindCase{"old.doc", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "md", "txt"}},
        KindCase{
            "letter.rtfd", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "md", "txt"}},
        KindCase{"letter.odt", FileKind::document, {"pdf", "docx", "rtf", "html", "md", "txt"}},
        KindCase{
            "flat.FODT", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "md", "txt"}},
        KindCase{
            "book.epub", FileKind::document, {"pdf", "docx", "odt", "rtf", "html", "md", "txt"}},
        KindCase{"site.webarchive",
                 FileKind::document,
                 {"pdf", "docx", "odt", "rtf", "html", "md", "txt"}},
        KindCase{"clip.mov", FileKind::video, {"mp4", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{"clip.MP4", FileKind::video, {"mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{"clip.webm", FileKind::video, {"mp4", "mov", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.m4v", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.mkv", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.avi", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.ts", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.m2ts", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.MTS", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.flv", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.wmv", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.asf", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.ogv", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.mpg", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.MPEG", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{
            "clip.3gp", FileKind::video, {"mp4", "mov", "webm", "gif", "m4a", "mp3", "compress"}},
        KindCase{"song.mp3", FileKind::audio, {"m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.aiff", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav"}},
        KindCase{"song.aif", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav"}},
        KindCase{"song.M4A", FileKind::audio, {"mp3", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.flac", FileKind::audio, {"mp3", "m4a", "opus", "wav", "aiff"}},
        KindCase{"song.opus", FileKind::audio, {"mp3", "m4a", "flac", "wav", "aiff"}},
        KindCase{"song.caf", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.ogg", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.oga", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.aac", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.wma", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.wv", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},
        KindCase{"song.mka", FileKind::audio, {"mp3", "m4a", "opus", "flac", "wav", "aiff"}},

        KindCase{"archive.zip", FileKind::unknown, {}}, KindCase{"Makefile", FileKind::unknown, {}},
        KindCase{"photo.raw", FileKind::unknown, {}}, KindCase{".mp3", FileKind::unknown, {}},
        KindCase{"trailing.", FileKind::unknown, {}}));

TEST(OfferedOptions, FormatsAndActionsCarryLabelsSymbolsAndRings) {
    const auto options = ConvertEngine::options("/tmp/photo.JPEG");
    // Six formats and six actions. This is an ASSERT because the fixed indexes and the offset of 6
    // below would reach past the end of a shorter list.
    ASSERT_EQ(options.size(), 12u);
    // Formats carry no symbol and sit on ring 0, whereas the actions below have a symbol and sit
    // on ring 1. Index 1 is webp, as jpg is skipped for a JPEG.
    EXPECT_EQ(options[0], (ConvertOption{"png", "PNG", std::nullopt, 0}));
    EXPECT_EQ(options[1], (ConvertOption{"webp", "WEBP", std::nullopt, 0}));
    EXPECT_EQ(options[5], (ConvertOption{"pdf", "PDF", std::nullopt, 0}));
    const std::vector<ConvertOption> actions(options.begin() + 6, options.end());
    const std::vector<ConvertOption> expected = {
        {"compress", "Compress", "arrow.down.right.and.arrow.up.left", 1},
        {"half", "Half size", "arrow.up.left.and.arrow.down.right", 1},
        {"rotate", "Rotate 90°", "rotate.right", 1},
        {"strip", "Strip metadata", "eye.slash", 1},
        {"ocr", "Extract text", "text.viewfinder", 1},
        {"qr", "Read QR code", "qrcode.viewfinder", 1},
    };
    EXPECT_EQ(actions, expected);
    // The video action must equal the image one in every field, not just the id, and must come
    // last in the list.
    EXPECT_EQ(ConvertEngine::options("/tmp/clip.mov").back(), expected.front());
}

// Extensions go in without their dot. JPEG giving jpg and MPEG giving mpg show that upper case and
// synonyms are resolved together, and png and webp that a name without a synonym keeps its
// spelling apart from case.
TEST(Normalized, SynonymsAndCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jpeg", "jpg"},  {"JPEG", "jpg"},    {"tif", "tiff"}, {"heif", "heic"},
        {"htm", "html"},  {"markdown", "md"}, {"aif", "aiff"}, {"PNG", "png"},
        {"webp", "webp"}, {"", ""},           {"oga", "ogg"},  {"MPEG", "mpg"},
    };
    for (const auto& [input, expected] : cases) {
        // The input is printed with a failure, since all pairs share this one line, and the loop
        // goes on to the remaining pairs.
        EXPECT_EQ(ConvertEngine::normalized(input), expected) << input;
    }
}

}  // namespace
}  // namespace kelvo
