#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "wheel/view/WheelKeys.h"

namespace kelvo {
namespace {

ConvertOption option(const char* id, const char* label, int ring) {
    return {id, label, std::nullopt, ring};
}

// Four formats at 12, 3, 6 and 9 o'clock; three actions at 12, 4 and 8 o'clock.
const std::vector<ConvertOption> formats{option("jpg", "JPEG", 0), option("heic", "HEIC", 0),
                                         option("tiff", "TIFF", 0), option("pdf", "PDF", 0)};
const std::vector<ConvertOption> actions{option("compress", "Compress", 1),
                                         option("half", "Half size", 1),
                                         option("ocr", "Extract text", 1)};

struct MoveCase {
    std::optional<std::string> from;
    WheelMove move;
    std::optional<std::string> to;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
    return out << c.from.value_or("(none)") << " move " << static_cast<int>(c.move);
}

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, GoWhereTheArrowPoints) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(movedHighlight(formats, actions, c.from, c.move), c.to);
}

const std::optional<std::string> none;

INSTANTIATE_TEST_SUITE_P(
    TwoRings, Moves,
    ::testing::Values(
        // From no highlight: the first option of the ring the arrow goes to, or the last one.
        MoveCase{none, WheelMove::clockwise, "jpg"}, MoveCase{none, WheelMove::inward, "jpg"},
        MoveCase{none, WheelMove::outward, "compress"}, MoveCase{none, WheelMove::next, "jpg"},
        MoveCase{none, WheelMove::previous, "ocr"},
        // A highlight that names no option counts as none.
        MoveCase{"gone", WheelMove::next, "jpg"},
        // Around a ring, wrapping both ways.
        MoveCase{"jpg", WheelMove::clockwise, "heic"}, MoveCase{"pdf", WheelMove::clockwise, "jpg"},
        MoveCase{"jpg", WheelMove::anticlockwise, "pdf"},
        MoveCase{"compress", WheelMove::anticlockwise, "ocr"},
        MoveCase{"ocr", WheelMove::clockwise, "compress"},
        // Between the rings, to the wedge nearest in angle; no further than the last ring.
        MoveCase{"jpg", WheelMove::outward, "compress"},
        MoveCase{"heic", WheelMove::outward, "half"},  // 3 o'clock: 4 is nearer than 12
        MoveCase{"tiff", WheelMove::outward, "half"},  // 6 o'clock: a tie, the earlier one
        MoveCase{"pdf", WheelMove::outward, "ocr"},    // 9 o'clock: 8
        MoveCase{"ocr", WheelMove::inward, "pdf"},     // 8 o'clock: 9
        MoveCase{"half", WheelMove::inward, "heic"},   // 4 o'clock: 3
        MoveCase{"half", WheelMove::outward, "half"}, MoveCase{"jpg", WheelMove::inward, "jpg"},
        // Tab order: the formats, then the actions, round again.
        MoveCase{"pdf", WheelMove::next, "compress"}, MoveCase{"ocr", WheelMove::next, "jpg"},
        MoveCase{"compress", WheelMove::previous, "pdf"},
        MoveCase{"jpg", WheelMove::previous, "ocr"}));

TEST(Moves, OneRingOnlyStaysInIt) {
    EXPECT_EQ(movedHighlight(formats, {}, none, WheelMove::outward), "jpg");
    EXPECT_EQ(movedHighlight(formats, {}, "heic", WheelMove::outward), "heic");
    EXPECT_EQ(movedHighlight({}, actions, none, WheelMove::inward), "compress");
    EXPECT_EQ(movedHighlight({}, actions, "half", WheelMove::inward), "half");
    EXPECT_EQ(movedHighlight({formats[0]}, {}, "jpg", WheelMove::clockwise), "jpg");
    EXPECT_EQ(movedHighlight({}, {}, none, WheelMove::next), none);
}

struct LetterCase {
    std::optional<std::string> from;
    QString letter;
    std::optional<std::string> to;
};

std::ostream& operator<<(std::ostream& out, const LetterCase& c) {
    return out << c.from.value_or("(none)") << " letter " << c.letter.toStdString();
}

class Letters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(Letters, JumpToTheNextLabelBeginningWithIt) {
    const LetterCase& c = GetParam();
    EXPECT_EQ(optionByLetter(formats, actions, c.from, c.letter), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, Letters,
    ::testing::Values(LetterCase{none, "j", "jpg"}, LetterCase{none, "J", "jpg"},
                      LetterCase{none, "h", "heic"},
                      // Pressed again, the next label with that letter, wrapping.
                      LetterCase{"heic", "h", "half"}, LetterCase{"half", "h", "heic"},
                      LetterCase{"pdf", "e", "ocr"},  // "Extract text"
                      LetterCase{"jpg", "j", "jpg"},  // the only one
                      LetterCase{none, "z", none}, LetterCase{none, "", none},
                      LetterCase{none, " ", none}));

}  // namespace
}  // namespace kelvo
