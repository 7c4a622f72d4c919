// Entry point: the help and the version, the command-line test mode, the choices for some
// files, "--open" handing files to the running application, or the interactive application.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "CommandLineTexts.h"
#include "ConvertApp.h"
#include "OpenCommand.h"
#include "OpenService.h"
#include "TestMode.h"
#include "Translations.h"
#include "engine/ConvertEngine.h"
#include "platform/DesktopWords.h"
#include "platform/x11/XDisplay.h"
#include "wheel/WheelOffer.h"

namespace {

// The test mode prints only its result lines; library chatter must not reach standard error.
void silenceStandardError() {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

void print(FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// "--options": what the wheel would offer for the files, or why it offers nothing.
int listOptions(const kelvo::ListOptions& listing) {
    std::vector<std::filesystem::path> files;
    for (const std::string& argument : listing.files) {
        const std::filesystem::path file = std::filesystem::absolute(argument).lexically_normal();
        std::error_code error;
        const auto status = std::filesystem::status(file, error);
        std::optional<kelvo::Sentence> refusal;
        if (!std::filesystem::exists(status)) {
            refusal = kelvo::Sentence(QT_TRANSLATE_NOOP("Kelvo", "I couldn't find %1"),
                                      {std::filesystem::path(argument).filename().string()});
        } else if (std::filesystem::is_directory(status)) {
            refusal = kelvo::Sentence(QT_TRANSLATE_NOOP("Kelvo", "I can't convert a folder"));
        }
        if (refusal) {
            print(stderr, std::string(kelvo::programName) + ": " + refusal->translated() + "\n");
            return kelvo::failureStatus;
        }
        files.push_back(file);
    }
    const auto offered = kelvo::offerFor(files);
    if (const auto* refusal = std::get_if<QString>(&offered)) {
        print(stderr, std::string(kelvo::programName) + ": " +
                          kelvo::translated(*refusal).toStdString() + "\n");
        return kelvo::failureStatus;
    }
    print(stdout, kelvo::optionLines(std::get<kelvo::WheelOffer>(offered).options));
    return 0;
}

// The tray application; with `request`, it opens the wheel for its files once it runs.
int runTrayApplication(const std::optional<kelvo::OpenRequest>& request) {
    kelvo::ConvertApp* receiver = nullptr;
    kelvo::OpenService service([&receiver](const kelvo::OpenedFiles& opened,
                                           const std::optional<kelvo::FileManagerSource>& source) {
        if (receiver) {
            receiver->openFiles(opened, source);
        }
    });
    // Without a session bus there is no one to share with, and the application runs alone.
    if (service.claim() == kelvo::OpenService::Claim::taken) {
        // Another start took the name since the files were offered: they go to it.
        if (request) {
            return *kelvo::openCommand(*request, kelvo::OpenStage::nameTaken);
        }
        // A start from the applications or a terminal: the running copy shows its settings.
        const bool shown = kelvo::showSettingsOfRunningCopy();
        std::fprintf(stderr, "%s.\n",
                     shown ? kelvo::DesktopWords::alreadyRunningSettingsShown
                           : kelvo::DesktopWords::alreadyRunning);
        return 0;
    }
    QApplication::setApplicationName("kelvo-convert");
    QApplication::setApplicationDisplayName("Kelvo Convert");
    QGuiApplication::setDesktopFileName("org.kelvo.Convert");
    QApplication::setQuitOnLastWindowClosed(false);
    kelvo::ConvertApp convertApp;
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

int main(int argc, char* argv[]) {
    kelvo::ConvertEngine::prepareProcess();  // while this is the only thread
    const std::vector<std::string> arguments(argv, argv + argc);
    const kelvo::Command command = kelvo::parseCommandLine(arguments);
    const bool printsOnly = std::holds_alternative<kelvo::UsageError>(command) ||
                            std::holds_alternative<kelvo::ShowHelp>(command) ||
                            std::holds_alternative<kelvo::ShowVersion>(command);
    if (printsOnly) {
        // Only for the translations: nothing here needs an event loop or a display.
        QCoreApplication application(argc, argv);
        const kelvo::Translations translations;
        if (const auto* error = std::get_if<kelvo::UsageError>(&command)) {
            print(stderr, kelvo::usageErrorText(error->message));
            return kelvo::usageStatus;
        }
        print(stdout, std::holds_alternative<kelvo::ShowHelp>(command)
                          ? kelvo::helpText(kelvo::ConvertEngine::kindChoices())
                          : kelvo::versionText());
        return 0;
    }
    if (const auto* listing = std::get_if<kelvo::ListOptions>(&command)) {
        QCoreApplication application(argc, argv);
        const kelvo::Translations translations;
        return listOptions(*listing);
    }
    if (const auto* request = std::get_if<kelvo::TestRequest>(&command)) {
        silenceStandardError();
        // No window is ever shown in the test mode, so it needs no display at all.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication application(argc, argv);
        const kelvo::Translations translations;
        kelvo::runTestMode(*request);
    }
    const std::optional<kelvo::OpenRequest> openRequest = kelvo::openRequestOf(arguments);

    // The tray application: X11 only (Wayland sessions run it through XWayland).
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!kelvo::xDisplayReachable()) {
        if (openRequest) {
            // Handing over needs no display; only running the application here would.
            QCoreApplication application(argc, argv);
            const kelvo::Translations translations;
            return *kelvo::openCommand(*openRequest, kelvo::OpenStage::noDisplay);
        }
        std::fprintf(stderr, "%s.\n", kelvo::DesktopWords::noDisplay);
        return 1;
    }
    // Asked to scale twice (QT_SCALE_FACTOR over a scaled Xft.dpi), the program scales once.
    bool factorRead = false;
    const double requested = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&factorRead);
    if (factorRead) {
        const double single = kelvo::singleScaleFactor(requested, kelvo::xftDpi());
        if (single != requested) {
            qputenv("QT_SCALE_FACTOR", QByteArray::number(single));
        }
    }
    // One application object for both: when nobody takes the files, this process becomes the
    // tray application that opens the wheel for them.
    QApplication application(argc, argv);
    const kelvo::Translations translations;
    if (openRequest) {
        if (const auto status = kelvo::openCommand(*openRequest, kelvo::OpenStage::first)) {
            return *status;
        }
    }
    return runTrayApplication(openRequest);
}
