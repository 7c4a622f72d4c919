/*
 * Checks how a window's class decides whether a file manager is in front. A table test feeds class
 * names straight to the matcher. The second test starts an X session with a window manager, opens
 * pcmanfm and then xmessage in it, and expects the answer to follow the focus.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/input/ActiveWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::waitUntil;
using test::XSession;

TEST(FileManagerClass, KnownFileManagersInAnyCase) {
    struct Case {
        const char* windowClass;
        bool fileManager;
    };
    // The whole name has to match whatever its case: "Pcmanfm" counts, while "pcmanfm " with its
    // trailing blank and the empty name do not.
    const Case cases[] = {{"Pcmanfm", true},  {"pcmanfm-qt", true}, {"org.gnome.Nautilus", true},
                          {"Nemo", true},     {"Thunar", true},     {"dolphin", true},
                          {"Caja", true},     {"XTerm", false},     {"Xmessage", false},
                          {"firefox", false}, {"", false},          {"pcmanfm ", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isFileManagerClass(c.windowClass), c.fileManager) << '"' << c.windowClass << '"';
    }
}

TEST(ActiveWindow, FollowsTheFocusBetweenAFileManagerAndAnotherWindow) {
    if (const auto missing =
            XSession::missingTool({"Xvfb", "openbox", "pcmanfm", "xmessage", "xdotool", "xprop"})) {
        GTEST_SKIP() << *missing << " is not installed; the active-window test needs it";
    }
    // The window manager is needed because on X it is what announces the active window; a bare
    // server has none to report.
    XSession session({.windowManager = true});
    ASSERT_TRUE(session.ready()) << session.problem();
    EXPECT_FALSE(fileManagerIsActive()) << "nothing is active yet";

    const test::TempFolder home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    session.launch("pcmanfm", {QString::fromStdString(home.path().string())}, environment);
    ASSERT_TRUE(waitUntil([] { return fileManagerIsActive(); }, 15))
        << "pcmanfm's window became active";
    EXPECT_EQ(activeWindowClass(), "Pcmanfm");

    // The -name option changes the instance part of WM_CLASS and leaves the class part "Xmessage",
    // so the wait below passes only if the class part is what gets read.
    session.launch("xmessage", {"-name", "other", "another window"});
    ASSERT_TRUE(waitUntil([] { return activeWindowClass() == std::string("Xmessage"); }, 15));
    EXPECT_FALSE(fileManagerIsActive());
}

}  // namespace
}  // namespace kelvo
