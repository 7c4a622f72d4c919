// The tests' own X displays: a display that has ended is not handed to the next session, so a
// program of an ended test that connects late (a file manager the application opened) finds no
// screen instead of showing its window, and taking the focus, on a later test's screen.

#include "XSession.h"

#include <gtest/gtest.h>

#include <set>

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib.h>

#include "engine/core/FreeWith.h"

namespace kelvo::test {
namespace {

TEST(XSession, ADisplayThatEndedIsNotTheNextSessions) {
    if (const auto missing = XSession::missingTool({"Xvfb"})) {
        GTEST_SKIP() << *missing << " is not installed";
    }
    std::set<std::string> ended;
    for (int round = 0; round < 3; ++round) {
        XSession session;
        ASSERT_TRUE(session.ready()) << session.problem();
        EXPECT_FALSE(ended.contains(session.display())) << session.display() << " came again";
        for (const std::string& display : ended) {
            const Owned<Display, XCloseDisplay> late(XOpenDisplay(display.c_str()));
            EXPECT_FALSE(late) << "a program of the session on " << display
                               << " reaches the screen of the one on " << session.display();
        }
        ended.insert(session.display());
    }
}

}  // namespace
}  // namespace kelvo::test
