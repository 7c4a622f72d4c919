// Entry point: the command-line test mode, or the interactive application.

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "TestMode.h"

namespace {

// The test mode prints only its result lines; library chatter must not reach standard error.
void silenceStandardError() {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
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
    // The interactive application arrives with the tray; until then there is nothing to show.
    return 0;
}
