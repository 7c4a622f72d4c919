// Notes count as their document says: in its number format, from its first number, again in
// each section where it asks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/document/model/NoteMarks.h"

namespace kelvo::test {
namespace {

// The numbering gives the format, the first number and whether each section starts again. Left
// empty, it counts in decimal from 1 straight through the sections.
struct CountCase {
    const char* name;
    NoteMarks::Numbering numbering;
    std::vector<int> sections;  // the section of each note in turn
    std::vector<std::string> marks;
};

class NoteCounting : public ::testing::TestWithParam<CountCase> {};

TEST_P(NoteCounting, GivesEachNoteItsMark) {
    // One counter serves all notes of a case, as it carries the count and the section from one
    // note to the next.
    NoteMarks::NoteCounter counter(GetParam().numbering);
    std::vector<std::string> marks;
    for (const int section : GetParam().sections) {
        marks.push_back(counter.next(section).toStdString());
    }
    EXPECT_EQ(marks, GetParam().marks);
}

// With a restart, sections 0, 0, 1, 1, 3 give iii, iv, iii, iv, iii: a skipped section number
// makes no difference. Letters go on with AA after Z. The symbols are a row of four, doubled in
// the next round, so the fifth note is "**". Number 32767 falls on the third sign, as 32766 % 4 is
// 2, and repeats it only 8 times instead of once for each round.
INSTANTIATE_TEST_SUITE_P(
    Formats, NoteCounting,
    ::testing::Values(CountCase{"Decimal", {}, {0, 0, 1}, {"1", "2", "3"}},
                      CountCase{"RomanFromThreeAgainEachSection",
                                {QStringLiteral("lowerRoman"), 3, true},
                                {0, 0, 1, 1, 3},
                                {"iii", "iv", "iii", "iv", "iii"}},
                      CountCase{"Letters",
                                {QStringLiteral("upperLetter"), 25, false},
                                {0, 0, 0},
                                {"Y", "Z", "AA"}},
                      CountCase{"Symbols",
                                {QStringLiteral("chicago"), 1, false},
                                {0, 0, 0, 0, 0, 0},
                                {"*", "\u2020", "\u2021", "\u00A7", "**", "\u2020\u2020"}},
                      CountCase{"SymbolsStayShortFromAHugeStart",
                                {QStringLiteral("chicago"), 32767, false},
                                {0},
                                {"\u2021\u2021\u2021\u2021\u2021\u2021\u2021\u2021"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::test
