// The "--open" client: how a reply is read, and what follows each outcome of the call.

#include <gtest/gtest.h>

#include "app/OpenCommand.h"
#include "platform/DesktopWords.h"

namespace kelvo {
namespace {

// An empty name is still an error: only std::nullopt stands for an answer, so the row with "" must
// come out as refused and not as delivered.
struct ReplyCase {
    const char* what;
    std::optional<std::string_view> errorName;  ///< none for an answer
    OpenOutcome expected;
};

TEST(OpenReply, TellsHowTheCallWent) {
    // Rows fall into groups by what the caller can still do. The three timeout names give
    // noAnswer, apart from nobodyThere, because only the latter lets a first start carry on as the
    // application. An error name outside the known groups, such as UnknownMethod, gives refused.
    const ReplyCase cases[] = {
        {"an answer", std::nullopt, OpenOutcome::delivered},
        {"no reply", "org.freedesktop.DBus.Error.NoReply", OpenOutcome::noAnswer},
        {"time out", "org.freedesktop.DBus.Error.Timeout", OpenOutcome::noAnswer},
        {"timed out", "org.freedesktop.DBus.Error.TimedOut", OpenOutcome::noAnswer},
        {"nobody owns it, no service file", "org.freedesktop.DBus.Error.ServiceUnknown",
         OpenOutcome::nobodyThere},
        {"a start that failed", "org.freedesktop.DBus.Error.Spawn.ChildExited",
         OpenOutcome::nobodyThere},
        {"no bus to talk to", "org.freedesktop.DBus.Error.NoServer", OpenOutcome::noBus},
        {"the bus gone", "org.freedesktop.DBus.Error.Disconnected", OpenOutcome::noBus},
        {"an owner that knows no Open", "org.freedesktop.DBus.Error.UnknownMethod",
         OpenOutcome::refused},
        {"an error of no name", "", OpenOutcome::refused},
    };
    for (const ReplyCase& c : cases) {
        EXPECT_EQ(outcomeOfReply(c.errorName), c.expected) << c.what;
    }
}

struct NextCase {
    OpenStage stage;
    OpenOutcome outcome;
    std::optional<int> status;  ///< none: this process becomes the tray application
    const char* words;          ///< said on standard error, or nothing
};

class AfterTheCall : public ::testing::TestWithParam<NextCase> {};

// The lambda stands in for the D-Bus call and returns the row's outcome, so openCommand's decision
// is tested without a bus. For example, first with noAnswer must return 1 and print
// runningCopySilent followed by a full stop and a newline.
TEST_P(AfterTheCall, EndsWithItsWordsOrRunsHere) {
    const NextCase& c = GetParam();
    const OpenRequest request{{{"/home/u/a.png"}, {}}, std::nullopt};
    int calls = 0;
    // Capture has to start before openCommand runs, and GetCapturedStderr both ends it and hands
    // over the text.
    testing::internal::CaptureStderr();
    const std::optional<int> status = openCommand(request, c.stage, [&](const OpenRequest& asked) {
        ++calls;
        // EXPECT, since ASSERT returns no value and would not compile in a lambda that returns an
        // outcome.
        EXPECT_EQ(asked.opened, request.opened);
        return c.outcome;
    });
    const std::string said = testing::internal::GetCapturedStderr();
    // Exactly one call at every stage: no retry after noAnswer, and no skipping it without a
    // display.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, c.status);
    // The null check comes first because a std::string must not be built from a null pointer; null
    // words mean that standard error stays empty.
    EXPECT_EQ(said, c.words ? std::string(c.words) + ".\n" : std::string());
}

// Only the first stage may return no status.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AfterTheCall,
    ::testing::Values(
        NextCase{OpenStage::first, OpenOutcome::delivered, 0, nullptr},
        NextCase{OpenStage::first, OpenOutcome::noBus, std::nullopt, nullptr},
        NextCase{OpenStage::first, OpenOutcome::nobodyThere, std::nullopt, nullptr},
        NextCase{OpenStage::first, OpenOutcome::refused, std::nullopt, nullptr},
        NextCase{OpenStage::first, OpenOutcome::noAnswer, 1, DesktopWords::runningCopySilent},
        // Without a display only the running application can take the files.
        NextCase{OpenStage::noDisplay, OpenOutcome::delivered, 0, nullptr},
        NextCase{OpenStage::noDisplay, OpenOutcome::nobodyThere, 1, DesktopWords::noDisplay},
        NextCase{OpenStage::noDisplay, OpenOutcome::noAnswer, 1, DesktopWords::noDisplay},
        // The start that took the name meanwhile is the running application.
        NextCase{OpenStage::nameTaken, OpenOutcome::delivered, 0, nullptr},
        NextCase{OpenStage::nameTaken, OpenOutcome::refused, 1, DesktopWords::alreadyRunning},
        NextCase{OpenStage::nameTaken, OpenOutcome::noAnswer, 1, DesktopWords::alreadyRunning}));

}  // namespace
}  // namespace kelvo
