// A main for test binaries that need a real X display: it starts a private DesktopSession before
// the QApplication, which then runs on xcb in it. Listing the tests needs no display.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>

#include "DesktopSession.h"

#include "engine/core/Modules.h"
#include "engine/vips/VipsStartup.h"

int main(int argc, char** argv) {
    kelvo::ConvertEngine::settleVipsEnvironment();      // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    ::testing::InitGoogleTest(&argc, argv);
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    std::unique_ptr<kelvo::test::DesktopSession> session;
    if (!listing) {
        session = std::make_unique<kelvo::test::DesktopSession>();
        kelvo::test::DesktopSession::current() = session.get();
    }
    const bool running = session && session->unavailable().empty();
    qputenv("QT_QPA_PLATFORM", running ? "xcb" : "offscreen");
#ifdef KELVO_ACCESSIBILITY_ON
    // Qt serves its accessible tree over AT-SPI only when a screen reader is announced.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
#endif
    QApplication application(argc, argv);
    const int status = RUN_ALL_TESTS();
    return status;
}
