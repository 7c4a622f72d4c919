#include "TrayMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ConvertApp.h"
#include "OpenCommand.h"
#include "OpenService.h"
#include "Translations.h"
#include "platform/DesktopWords.h"
#include "platform/x11/XDisplay.h"

namespace kelvo {

namespace {

// The tray application; with `request`, it opens the wheel for its files once it runs.
int runTrayApplication(const std::optional<OpenRequest>& request) {
    ConvertApp* receiver = nullptr;
    OpenService service(
        [&receiver](const OpenedFiles& opened, const std::optional<FileManagerSource>& source) {
            if (receiver) {
                receiver->openFiles(opened, source);
            }
        });
    // Without a session bus there is no one to share with, and the application runs alone.
    if (service.claim() == OpenService::Claim::taken) {
        // Another start took the name since the files were offered: they go to it.
        if (request) {
            return *openCommand(*request, OpenStage::nameTaken);
        }
        // A start from the applications or a terminal: the running copy shows its settings.
        const bool shown = showSettingsOfRunningCopy();
        std::fprintf(
            stderr, "%s.\n",
            shown ? DesktopWords::alreadyRunningSettingsShown : DesktopWords::alreadyRunning);
        return 0;
    }
    QApplication::setApplicationName("kelvo-convert");
    QApplication::setApplicationDisplayName("Kelvo Convert");
    QGuiApplication::setDesktopFileName("org.kelvo.Convert");
    QApplication::setQuitOnLastWindowClosed(false);
    ConvertApp convertApp;
    receiver = &convertApp;
    service.onShowSettings = [&convertApp] { convertApp.showSettings(); };
    convertApp.launch();
    if (request) {
        QTimer::singleShot(0, &convertApp,
                           [&] { convertApp.openFiles(request->opened, request->source); });
    }
    QApplication::exec();
    return 0;
}

}  // namespace

int trayMain(int& argc, char** argv, const OpenHandOver* handOver) {
    const std::optional<OpenRequest> openRequest =
        handOver ? std::optional(handOver->request) : std::nullopt;

    // The tray application: X11 only (Wayland sessions run it through XWayland).
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!xDisplayReachable()) {
        if (handOver) {
            // Handing over needed no display; only running the application here would.
            return *openCommand(handOver->request, OpenStage::noDisplay,
                                [handOver](const OpenRequest&) { return handOver->firstCall; });
        }
        std::fprintf(stderr, "%s.\n", DesktopWords::noDisplay);
        return 1;
    }
    // Asked to scale twice (QT_SCALE_FACTOR over a scaled Xft.dpi), the program scales once.
    bool factorRead = false;
    const double requested = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&factorRead);
    if (factorRead) {
        const double single = singleScaleFactor(requested, xftDpi());
        if (single != requested) {
            qputenv("QT_SCALE_FACTOR", QByteArray::number(single));
        }
    }
    QApplication application(argc, argv);
    const Translations translations;
    return runTrayApplication(openRequest);
}

}  // namespace kelvo
