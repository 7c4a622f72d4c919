/*
 * Checks the recognition functions directly, without a conversion around them: recognizeText and
 * readCodes on images in memory, and the choice of Tesseract languages from the environment.
 * Images are either drawn by the fixtures, so the expected text is known, or loaded from the test
 * data, where a text file beside the picture holds the truth. The inputs also cover transparency,
 * inverted colours and pages with nothing on them. The language tests change variables of the
 * whole process and rely on ScopedEnvironment to put them back.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "RecognitionFixtures.h"
#include "engine/recognition/Recognition.h"
#include "engine/recognition/TextLanguages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Binary mode and stream buffer iterators keep every byte, white space and line feeds included, so
// a comparison with the result is exact.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening a file needs libvips running, and new_from_file doesn't go through the fixtures that
// start it, hence the throwaway image.
vips::VImage loaded(const std::filesystem::path& file) {
    (void)test::blank(1, 1);  // starts libvips
    return vips::VImage::new_from_file(file.c_str());
}

TEST(RecognizeText, ThreePrintedLinesGiveThreeLinesJoinedByLineFeeds) {
    const vips::VImage page = test::printedLines(
        {"The first printed line", "A second line of text", "And the third one here"});
    EXPECT_EQ(ConvertEngine::recognizeText(page),
              "The first printed line\nA second line of text\nAnd the third one here");
}

// The threads of this process whose name is `name`. A thread starts with its creator's name,
// and the OpenMP runtime keeps the threads of a team alive for the next one.
int threadsNamed(const std::string& name) {
    int count = 0;
    // Linux lists each thread of the process as a folder here, with its name in `comm`. A thread
    // that ends between the listing and the reading gives an empty name and isn't counted.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        count += comm == name ? 1 : 0;
    }
    return count;
}

// Many conversions run at once; the recogniser's own OpenMP teams would give each of them as
// many threads as there are cores, so it must read with the one thread that calls it.
TEST(RecognizeText, ReadsOnTheCallingThreadAlone) {
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core: an OpenMP team would be one thread anyway";
    }
    const vips::VImage page = test::printedLines({"Read by one thread alone"});
    // Linux takes thread names of at most 15 characters; this one has 13. A longer one would be
    // refused, and the count below would find nothing.
    const std::string name = "kelvo-ocr-one";
    int threads = 0;
    std::string text;
    // The reading runs on a thread of its own so that the name belongs to it and to threads it
    // creates, not to helpers left over from earlier tests.
    std::thread reader([&] {
        pthread_setname_np(pthread_self(), name.c_str());
        text = ConvertEngine::recognizeText(page);
        // Counted before the reader ends, so the reader itself is the one expected thread. A team
        // started by the recogniser would have inherited the name and raised the count.
        threads = threadsNamed(name);
    });
    reader.join();
    EXPECT_EQ(text, "Read by one thread alone");
    EXPECT_EQ(threads, 1);
}

TEST(RecognizeText, ReadsARealScanLineByLine) {
    const auto scan = test::dataFile("images/tesseract_phototest.tif");
    // The truth has a blank line between its paragraphs; recognised lines have none.
    std::string truth = contentOf(test::dataFile("images/tesseract_phototest.txt"));
    // Each round drops one line feed of a pair and searches again from the start, so three in a
    // row also shrink to one.
    for (std::size_t at; (at = truth.find("\n\n")) != std::string::npos;) {
        truth.erase(at, 1);
    }
    // The recognised text has no line feed at its end, while the truth file may have some.
    while (!truth.empty() && truth.back() == '\n') {
        truth.pop_back();
    }
    EXPECT_EQ(ConvertEngine::recognizeText(loaded(scan)), truth);
}

TEST(RecognizeText, DarkTextOnTransparencyIsRead) {
    // Inverting the page gives 255 on the letters and 0 around them, which is what an alpha band
    // needs to make just the letters opaque.
    const vips::VImage ink = 255 - test::printedLines({"Hidden in the alpha"});
    // Black everywhere; only the alpha band draws the letters.
    const vips::VImage clear = (ink * 0).cast(VIPS_FORMAT_UCHAR).bandjoin(ink);
    EXPECT_EQ(ConvertEngine::recognizeText(clear), "Hidden in the alpha");
}

TEST(RecognizeText, NothingToReadGivesEmptyText) {
    struct Case {
        std::string label;
        vips::VImage image;
    };
    // The sizes go to both extremes: a single pixel, an A4 page at 300 dpi, 144 million pixels,
    // and a strip 3000 times as wide as it is high. Each has to end in an empty text rather than
    // an exception.
    for (const Case& c : std::vector<Case>{{"one pixel", test::blank(1, 1)},
                                           {"blank page", test::blank(2480, 3508)},
                                           {"huge blank", test::blank(12000, 12000)},
                                           {"long strip", test::blank(60000, 20)}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ConvertEngine::recognizeText(c.image), "");
    }
}

TEST(ReadCodes, TwoCodesGiveBothPayloadsInTheDetectorsOrder) {
    const vips::VImage codes = test::sideBySide(
        {test::qrCode("first payload"), test::qrCode("https://example.org/second")});
    EXPECT_EQ(ConvertEngine::readCodes(codes),
              (std::vector<std::string>{"first payload", "https://example.org/second"}));
}

TEST(ReadCodes, TheSamePayloadTwiceIsListedTwice) {
    // Comparing whole vectors checks the count too: a reader that dropped equal payloads would
    // return a single "twin".
    const vips::VImage codes = test::sideBySide({test::qrCode("twin"), test::qrCode("twin")});
    EXPECT_EQ(ConvertEngine::readCodes(codes), (std::vector<std::string>{"twin", "twin"}));
}

TEST(ReadCodes, CodesOnTransparencyOrInvertedAreRead) {
    const vips::VImage code = test::qrCode("drawn code");
    // The code is drawn in the alpha band alone: 255 - code is opaque on the dark modules and
    // clear elsewhere, over colour values that are all 0.
    const vips::VImage onClear = (code * 0).cast(VIPS_FORMAT_UCHAR).bandjoin(255 - code);
    const vips::VImage inverted = (255 - code).cast(VIPS_FORMAT_UCHAR);
    EXPECT_EQ(ConvertEngine::readCodes(onClear), (std::vector<std::string>{"drawn code"}));
    EXPECT_EQ(ConvertEngine::readCodes(inverted), (std::vector<std::string>{"drawn code"}));
}

TEST(ReadCodes, NothingToReadGivesNoPayload) {
    for (const vips::VImage& image :
         {test::blank(1, 1), test::blank(800, 600), test::blank(12000, 12000)}) {
        EXPECT_TRUE(ConvertEngine::readCodes(image).empty());
    }
}

// Real photographs and prints of codes, with the payload each carries.
class RealCodes : public ::testing::TestWithParam<std::string> {};

TEST_P(RealCodes, GiveTheirExactPayload) {
    const auto image = test::dataFile("qr/" + GetParam());
    // The truth is the picture's name with its ending swapped, as in zxing_ean13-1_4.txt for
    // zxing_ean13-1_4.webp. It is used byte for byte, so a line feed at the end of that file would
    // count as part of the payload.
    const std::string truth = contentOf(std::filesystem::path(image).replace_extension(".txt"));
    EXPECT_EQ(ConvertEngine::readCodes(loaded(image)), std::vector<std::string>{truth});
}

INSTANTIATE_TEST_SUITE_P(Corpus, RealCodes,
                         ::testing::Values("zxing_code128-1_1.png", "zxing_code39-1_1.png",
                                           "zxing_ean8-1_1.png", "zxing_ean13-1_4.webp",
                                           "zxing_qrcode-1_17.webp", "zxing_qrcode-2_1.png",
                                           "zxing_qrcode-2_10.png", "zxing_qrcode-2_17.webp",
                                           "zxing_qrcode-2_issue199b.jpg",
                                           "zxing_qrcode-2_qr-inv-1.webp",
                                           "zxing_qrcode-5_01.webp"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique. The first 6 characters, "zxing_",
                             // and the ending are cut and other characters replaced:
                             // "zxing_code128-1_1.png" becomes "code128_1_1".
                             std::string name = info.param.substr(6, info.param.find('.') - 6);
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(TextLanguages, LocalesNameTesseractLanguages) {
    struct Case {
        std::string locale;
        std::string language;
    };
    // An encoding or a modifier after the locale doesn't change the answer, but for Chinese the
    // region does: CN and TW lead to different scripts. English gives an empty string just like C,
    // POSIX and no locale, so a caller can't tell these apart.
    for (const Case& c : std::vector<Case>{{"de_DE.UTF-8", "deu"},
                                           {"fr_CA", "fra"},
                                           {"pt_BR.utf8", "por"},
                                           {"sr_RS@latin", "srp"},
                                           {"zh_CN.UTF-8", "chi_sim"},
                                           {"zh_TW.UTF-8", "chi_tra"},
                                           {"en_GB.UTF-8", ""},
                                           {"C.UTF-8", ""},
                                           {"POSIX", ""},
                                           {"", ""}}) {
        EXPECT_EQ(tesseractLanguageOf(c.locale), c.language) << c.locale;
    }
}

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
  public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // no longer hold it afterwards. An unset variable is kept as nullopt, apart from one set to an
    // empty string.
    void set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        // Restored backwards because one name may be set more than once. With LANG set to de_DE
        // and then it_IT, the second entry holds de_DE and the first the value from before the
        // test; going forwards would leave de_DE behind.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The folder is declared before the environment, so the variables are put back first and
// TESSDATA_PREFIX doesn't outlive the folder it names.
TEST(TextLanguages, TheLocaleLanguageJoinsEnglishOnlyWhenItsDataIsInstalled) {
    TempFolder tessdata;
    tessdata.write("deu.traineddata", "stand-in");
    ScopedEnvironment environment;
    environment.set("TESSDATA_PREFIX", tessdata.path().string());
    // An empty LC_ALL or LC_MESSAGES has to be passed over, so that LANG decides in the first two
    // checks whatever the machine's own settings are.
    environment.set("LC_ALL", "");
    environment.set("LC_MESSAGES", "");
    environment.set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(recognitionLanguages(), "eng+deu");
    environment.set("LANG", "it_IT.UTF-8");
    EXPECT_EQ(recognitionLanguages(), "eng");
    // LANG still says it_IT, for which the folder has no data; German coming back shows that
    // LC_ALL goes before LANG.
    environment.set("LC_ALL", "de_AT.UTF-8");
    EXPECT_EQ(recognitionLanguages(), "eng+deu");
}

}  // namespace
}  // namespace kelvo
