#include "TestMode.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>

#include "Translations.h"

namespace kelvo {

std::string printedPath(const std::string& path) {
    std::string printed;
    printed.reserve(path.size());
    for (const char c : path) {
        if (c == '\\') {
            printed += "\\\\";
        } else if (c == '\n') {
            printed += "\\n";
        } else {
            printed += c;
        }
    }
    return printed;
}

TestReport reportOf(const ConvertResult& result) {
    if (const auto* failure = std::get_if<ConvertError>(&result)) {
        return {"FAILED: " + failure->translatedMessage() + "\n", 1};
    }
    return std::visit(
        [](const auto& outcome) -> TestReport {
            using Outcome = std::decay_t<decltype(outcome)>;
            std::string output;
            if constexpr (std::is_same_v<Outcome, MadeFiles>) {
                for (const auto& file : outcome.files) {
                    output += "made: " + printedPath(file.string()) + "\n";
                }
            } else {
                output = translated(outcome.note) + ":\n" + outcome.text + "\n";
            }
            return {output, 0};
        },
        std::get<ConvertOutcome>(result));
}

ConvertResult namingChoices(const ConvertResult& result, const std::filesystem::path& file) {
    const auto* failure = std::get_if<ConvertError>(&result);
    const std::vector<ConvertOption> choices = failure && failure->isRefusal()
                                                   ? ConvertEngine::options(file)
                                                   : std::vector<ConvertOption>{};
    if (choices.empty()) {
        return result;
    }
    std::string ids;
    for (const ConvertOption& option : choices) {
        ids += (ids.empty() ? "" : ", ") + option.id;
    }
    // The refusal is put in the user's words first, so that the sentence holds it whole.
    return ConvertError(QT_TRANSLATE_NOOP("Kelvo", "%1. %2 can become: %3"),
                        {failure->translatedMessage(), file.filename().string(), ids});
}

namespace {

[[noreturn]] void printAndEnd(const TestReport& report) {
    std::fwrite(report.output.data(), 1, report.output.size(), stdout);
    std::fflush(stdout);
    // End at once from this thread, without tearing down what another thread still uses.
    std::_Exit(report.exitStatus);
}

}  // namespace

void runTestMode(const TestRequest& request, int& argc, char** argv) {
    // A relative path is taken against the working directory; "made:" lines show full paths.
    const std::filesystem::path file =
        std::filesystem::absolute(std::filesystem::path(request.path)).lexically_normal();
    // The application object comes first (the translations need one), from the converters of
    // the file's kind, which are loaded here on the one thread there is; a file that none can
    // take loads none.
    std::optional<ConvertError> refused = ConvertEngine::refusalOf(file);
    std::unique_ptr<QCoreApplication> application;
    if (!refused) {
        try {
            application = ConvertEngine::applicationFor(file, argc, argv);
        } catch (const ConvertError& failure) {
            refused = failure;
        }
    }
    if (!application) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    const Translations translations;
    if (refused) {
        printAndEnd(reportOf(*refused));
    }
    // Temporaries that an earlier run could not remove (it was killed) go when we write beside
    // them.
    ConvertEngine::tidyLeftoversWhenWriting(true);
    // Under a memory limit the libraries that end the process on a refused allocation end it
    // with the sentence of too little memory.
    const TestReport noMemory = reportOf(ConvertError(notEnoughMemory));
    ConvertEngine::sayOnAllocationAbort(noMemory.output, noMemory.exitStatus);
    ConvertEngine::run(request.optionId, file, [file](const ConvertResult& result) {
        printAndEnd(reportOf(namingChoices(result, file)));
    });
    QCoreApplication::exec();
    // The event loop does not return on its own; should it, the conversion still ends us.
    for (;;) {
        QCoreApplication::exec();
    }
}

}  // namespace kelvo
