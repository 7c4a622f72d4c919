// Entry point: the command-line test mode, or the interactive application.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "ConvertApp.h"
#include "TestMode.h"
#include "engine/core/SignalCleanup.h"
#include "platform/PlatformWords.h"
#include "platform/input/XDisplay.h"

namespace {

// The test mode prints only its result lines; library chatter must not reach standard error.
void silenceStandardError() {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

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

int main(int argc, char* argv[]) {
    // First of all: a terminating signal at any later moment removes the pending outputs.
    kelvo::installSignalCleanup();
    const std::vector<std::string> arguments(argv, argv + argc);
    if (const auto request = kelvo::findTestRequest(arguments)) {
        silenceStandardError();
        // No window is ever shown in the test mode, so it needs no display at all.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication application(argc, argv);
        kelvo::runTestMode(*request);
    }
    return runTrayApplication(argc, argv);
}
