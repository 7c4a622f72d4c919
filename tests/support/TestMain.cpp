// Every test binary runs with an offscreen Qt application, so that work the engine sends to
// the main thread is served while a test waits for it.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "engine/core/Modules.h"
#include "engine/vips/VipsStartup.h"

int main(int argc, char** argv) {
    kelvo::ConvertEngine::settleVipsEnvironment();      // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
