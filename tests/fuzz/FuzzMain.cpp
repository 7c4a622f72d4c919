#include "FuzzMain.h"

#include <QGuiApplication>
#include <memory>

#include "engine/core/ConvertError.h"

namespace kelvo::fuzz {

void parseGuarded(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const ConvertError&) {
        // A refusal with a sentence is the wanted answer to a broken file.
    }
}

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}
