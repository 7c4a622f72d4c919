// A main for test binaries that show widgets: an offscreen QApplication instead of the
// QGuiApplication of TestMain.cpp. Listed among a binary's sources, it takes main's place.

#include <gtest/gtest.h>

#include <QApplication>

#include "engine/core/Modules.h"
#include "engine/vips/VipsStartup.h"

int main(int argc, char** argv) {
    kelvo::ConvertEngine::settleVipsEnvironment();      // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
