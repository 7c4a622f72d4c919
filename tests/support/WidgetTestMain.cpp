// A main for test binaries that need widgets: an offscreen QApplication instead of the
// QGuiApplication of TestMain.cpp. Listing this file among a test's sources replaces that main.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
