// Entry point: the command-line test mode, or the interactive application.

#include <fcntl.h>
#include <unistd.h>

#include <dlfcn.h>

#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "ModuleFolder.h"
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

// The tray application lives in a module of its own, so that the test mode starts without
// loading it.
int runTrayApplication(int argc, char* argv[]) {
    using TrayEntry = int (*)(int, char**);
    void* module = ::dlopen(kelvo::modulePath("kelvo_tray.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto run =
        module != nullptr ? reinterpret_cast<TrayEntry>(::dlsym(module, "kelvoRunTray")) : nullptr;
    if (run == nullptr) {
        std::fprintf(stderr,
                     "Kelvo Convert is not installed completely: its tray part is missing.\n");
        return 1;
    }
    return run(argc, argv);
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
    return runTrayApplication(argc, argv);
}
