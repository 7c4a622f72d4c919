// The tray application's entry point, called by kelvo-convert when no test is asked for.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "ConvertApp.h"
#include "platform/PlatformWords.h"
#include "platform/input/XDisplay.h"

namespace {

// The tray application: X11 only (Wayland sessions run it through XWayland).
int runTrayApplication(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!kelvo::xDisplayReachable()) {
        std::fprintf(stderr, "%s.\n", kelvo::PlatformWords::noDisplay);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("kelvo-convert");
    QApplication::setApplicationDisplayName("Kelvo Convert");
    QGuiApplication::setDesktopFileName("kelvo-convert");
    QApplication::setQuitOnLastWindowClosed(false);
    kelvo::ConvertApp convertApp;
    convertApp.launch();
    QApplication::exec();
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int kelvoRunTray(int argc, char** argv) {
    return runTrayApplication(argc, argv);
}
