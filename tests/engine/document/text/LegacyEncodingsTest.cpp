// Text and HTML files in the legacy code pages people still hold, without a declared charset,
// converted through the program: each comes out as the text it was written as.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Encoded {
    const char* codec;  // Python's name for the code page
    const char* text;   // UTF-8
};

// Each sample long enough to be told apart, as real files are; the Western one uses only
// letters that ISO 8859-15 and Windows-1252 share, which the Windows-1252 reading gives back.
const Encoded samples[] = {
    {"cp1251",
     "Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая "
     "электрификация южных губерний даст мощный толчок подъёму сельского хозяйства."},
    {"koi8_r",
     "Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая "
     "электрификация южных губерний даст мощный толчок подъёму сельского хозяйства."},
    {"shift_jis",
     "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも"
     "薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。"},
    {"euc_kr",
     "다람쥐 헌 쳇바퀴에 타고파. 키스의 고유조건은 입술끼리 만나야 하고 특별한 "
     "기술은 필요치 않다. 대한민국은 민주공화국이다."},
    {"gb18030",
     "我能吞下玻璃而不伤身体。中华人民共和国是工人阶级领导的、以工农联盟为基础的"
     "人民民主专政的社会主义国家。"},
    {"big5",
     "我能吞下玻璃而不傷身體。中華民國憲法第一條：中華民國基於三民主義，為民有民治"
     "民享之民主共和國。"},
    {"iso8859_15",
     "Größe und Gewicht: déjà vu à Genève, el niño juega en la montaña, São "
     "Paulo não é longe."},
};

// `text` in `codec`, by Python's own encoders rather than the program's decoders.
std::string encoded(const std::string& text, const char* codec) {
    const auto run = test::runProgram(
        "/usr/bin/python3",
        {"-c", "import sys; sys.stdout.buffer.write(sys.argv[1].encode(sys.argv[2]))", text,
         codec});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    return run.standardOutput;
}

TEST(LegacyEncodings, TextAndHtmlWithoutACharsetComeOutAsWritten) {
    for (const Encoded& sample : samples) {
        TempFolder folder;
        const std::string bytes = encoded(sample.text, sample.codec);
        ASSERT_NE(bytes, sample.text) << sample.codec << " encodes differently from UTF-8";
        folder.write("page.html", "<html><body><p>" + bytes + "</p></body></html>");
        folder.write("notes.txt", bytes + "\n");
        const auto page = test::runKelvo({"--convert-test", "page.html", "txt"}, folder.path());
        EXPECT_EQ(page.exitStatus, 0) << sample.codec << page.standardOutput;
        EXPECT_NE(contentOf(folder / "page.txt").find(sample.text), std::string::npos)
            << sample.codec << ": " << contentOf(folder / "page.txt");
        const auto notes = test::runKelvo({"--convert-test", "notes.txt", "html"}, folder.path());
        EXPECT_EQ(notes.exitStatus, 0) << sample.codec << notes.standardOutput;
        EXPECT_NE(contentOf(folder / "notes.html").find(sample.text), std::string::npos)
            << sample.codec << ": " << contentOf(folder / "notes.html");
    }
}

}  // namespace
}  // namespace kelvo
