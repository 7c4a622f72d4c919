// Entry point: the help and the version, the command-line test mode, the choices for some
// files, "--open" handing files to the running application, or the interactive application.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "CommandLineTexts.h"
#include "TestMode.h"
#include "Translations.h"
#include "TrayModule.h"
#include "engine/ConvertEngine.h"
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
        kelvo::runTestMode(*request, argc, argv);
    }
    // "--open": the files go to the running application; when none takes them, this process
    // becomes the tray application for them.
    std::optional<kelvo::OpenHandOver> handOver;
    if (std::holds_alternative<kelvo::OpenFiles>(command)) {
        if (std::optional<kelvo::OpenRequest> request = kelvo::openRequestOf(arguments)) {
            const kelvo::OpenOutcome outcome = kelvo::callOpen(*request);
            if (const auto status =
                    kelvo::openCommand(*request, kelvo::OpenStage::first,
                                       [outcome](const kelvo::OpenRequest&) { return outcome; })) {
                return *status;
            }
            handOver = kelvo::OpenHandOver{std::move(*request), outcome};
        }
    }
    // The tray application, from its module.
    try {
        return kelvo::moduleTable<kelvo::TrayEntry>(kelvo::trayModule, kelvo::traySymbol)
            .main(argc, argv, handOver ? &*handOver : nullptr);
    } catch (const kelvo::ConvertError& failure) {
        print(stderr, std::string(kelvo::programName) + ": " + failure.message() + "\n");
        return kelvo::failureStatus;
    }
}
