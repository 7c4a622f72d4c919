// What the wheel says when a run ends: the files made, those that failed, those left out, and
// what a cancelled run had done.

#include <gtest/gtest.h>

#include "wheel/batch/ResultMessage.h"

namespace kelvo {
namespace {

// Pins the exact wording of three functions that build the sentence shown after a run. Two tables
// of cases feed parameterised tests, where every row runs as a test of its own, and the cancelled
// sentence is checked in a plain loop. The comparisons are on whole strings, so a change to
// punctuation or plural forms fails here.
struct MessageCase {
    std::vector<std::filesystem::path> made;
    // Files given to the run, from which the failures are worked out: 2 made from 3 reads "1
    // failed", while 3 made from 1 or 2 mentions none. A single made file is named without a
    // failure count, even from 3.
    int inputs;
    QString expected;
};

class Message : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Message, NamesOneFileOrCountsThem) {
    EXPECT_EQ(resultMessage(GetParam().made, GetParam().inputs), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Message,
    ::testing::Values(MessageCase{{"/a/photo.jpg"}, 1, "photo.jpg is ready"},
                      MessageCase{{"/a/photo.jpg"}, 3, "photo.jpg is ready"},
                      // A name shows whole, on one line, whatever its bytes.
                      MessageCase{{"/a/two\nlines.png"}, 1, "two\u240Alines.png is ready"},
                      MessageCase{{"/a/\xff\xfe\t.png"}, 1, "\uFFFD\uFFFD\u2409.png is ready"},
                      MessageCase{{"/a/\u202Egnp.exe"}, 1, "<U+202E>gnp.exe is ready"},
                      MessageCase{{"/a/1.png", "/a/2.png"}, 2, "2 files ready"},
                      MessageCase{{"/a/1.png", "/a/2.png"}, 3, "2 files ready, 1 failed"},
                      MessageCase{{"/a/1.png", "/a/2.png", "/a/3.png"}, 1, "3 files ready"},
                      MessageCase{{"/a/1.png", "/a/2.png", "/a/3.png"}, 2, "3 files ready"}));

struct LeftOutCase {
    QString message;
    // Picks the grammar too: 0 adds nothing, 1 takes "file" and "was", 4 takes "files" and "were".
    int leftOut;
    QString expected;
};

class LeftOut : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(LeftOut, FollowsTheMessageInOneSentenceMore) {
    EXPECT_EQ(withLeftOut(GetParam().message, GetParam().leftOut), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LeftOut,
    ::testing::Values(LeftOutCase{"photo.jpg is ready", 0, "photo.jpg is ready"},
                      LeftOutCase{"photo.jpg is ready", 1,
                                  "photo.jpg is ready. 1 file of another kind was left out"},
                      LeftOutCase{"2 files ready, 1 failed", 4,
                                  "2 files ready, 1 failed. 4 files of another kind were left out"},
                      // A conversion without a note leaves the sentence alone.
                      LeftOutCase{"", 2, "2 files of another kind were left out"}));

TEST(CancelledMessage, SaysWhatWasDone) {
    const struct {
        std::vector<std::filesystem::path> made;
        // Passed in directly, not derived from a number of inputs. With nothing made and 0 here
        // the word stands alone, without a colon.
        int failures;
        QString expected;
    } cases[] = {
        {{}, 0, "Cancelled"},
        {{"/a/photo.jpg"}, 0, "Cancelled: photo.jpg is ready"},
        {{"/a/1.jpg", "/a/2.jpg"}, 0, "Cancelled: 2 files ready"},
        {{"/a/1.jpg", "/a/2.jpg"}, 3, "Cancelled: 2 files ready, 3 failed"},
        {{}, 1, "Cancelled: 1 failed"},
    };
    for (const auto& c : cases) {
        // A mismatch does not end the loop, so the remaining rows are still checked.
        EXPECT_EQ(cancelledMessage(c.made, c.failures), c.expected);
    }
}

}  // namespace
}  // namespace kelvo
