// One HTML reader, whichever road a page comes by: a page of its own, a page under another
// document's name, a web archive's main page that names no encoding.

#include <gtest/gtest.h>

#include <QFont>
#include <functional>

#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/StyledRuns.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WebArchiveFixture.h"

namespace kelvo::test {
namespace {

// ISO Latin 1 without a charset: not UTF-8, so the Latin 1 fallback decides.
const std::string latin1Page = "<html><body><p>caf\xE9 <b>cr\xE8me</b></p></body></html>";

struct RoadCase {
    const char* name;
    const char* fileName;
    std::function<std::string()> bytes;
};

const RoadCase roadCases[] = {
    {"NamedHtml", "page.html", [] { return latin1Page; }},
    {"NamedHtm", "page.htm", [] { return latin1Page; }},
    {"DocThatIsHtml", "page.doc", [] { return latin1Page; }},
    {"WebArchiveWithoutEncoding", "page.webarchive",
     [] { return webArchiveBytes(latin1Page, "", "text/html"); }},
};

class HtmlRoads : public testing::TestWithParam<RoadCase> {};

TEST_P(HtmlRoads, ReadLatin1WithoutCharsetAlikeInTheBodyFace) {
    const RoadCase& c = GetParam();
    TempFolder folder;
    const auto text = readRich(folder.write(c.fileName, c.bytes()));
    EXPECT_EQ(plainOf(*text), "café crème");
    EXPECT_GE(formatOfRun(*text, u"crème"_qs).fontWeight(), QFont::Bold);
    // Text without a size of its own is body text, not the desktop's interface font.
    EXPECT_NEAR(formatOfRun(*text, u"café"_qs).font().pointSizeF(), 12, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Roads, HtmlRoads, testing::ValuesIn(roadCases),
                         [](const testing::TestParamInfo<RoadCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kelvo::test
