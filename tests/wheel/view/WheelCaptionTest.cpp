/*
 * Checks the caption a WheelScene makes from its first name and file counts, untranslated and then
 * through the Russian catalogue.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <filesystem>

#include "wheel/view/WheelScene.h"

namespace kelvo {
namespace {

// The caption's total is fileCount plus leftOut: 1 and 4 read as "1 of 5 files".
WheelScene sceneOf(int fileCount, int leftOut) {
    WheelScene scene;
    scene.firstName = "photo.jpg";
    scene.fileCount = fileCount;
    scene.leftOut = leftOut;
    return scene;
}

TEST(WheelCaption, NamesOneFileAndCountsSeveral) {
    EXPECT_EQ(sceneOf(1, 0).caption(), "photo.jpg");
    EXPECT_EQ(sceneOf(3, 0).caption(), "3 files");
    EXPECT_EQ(sceneOf(1, 4).caption(), "1 of 5 files");
}

// Russian has three plural forms, chosen by the count the sentence shows: the total for
// "n of total files".
TEST(WheelCaption, CountsInTheUsersLanguageWithItsPluralForms) {
    QTranslator russian;
    const auto folder = std::filesystem::path(KELVO_CONVERT_BINARY).parent_path();
    ASSERT_TRUE(russian.load("kelvo-convert_ru", QString::fromStdString(folder.string())))
        << "no kelvo-convert_ru.qm beside the program in " << folder;
    // This applies to the whole application, hence the removal at the end; a failed load has
    // already left the test by here.
    QCoreApplication::installTranslator(&russian);
    EXPECT_EQ(sceneOf(3, 0).caption(), "3 файла");
    EXPECT_EQ(sceneOf(5, 0).caption(), "5 файлов");
    EXPECT_EQ(sceneOf(21, 0).caption(), "21 файл");
    EXPECT_EQ(sceneOf(1, 4).caption(), "1 из 5 файлов");
    // The total 1 + 20 = 21 picks the form, which is the one for numbers ending in 1 but not in
    // 11.
    EXPECT_EQ(sceneOf(1, 20).caption(), "1 из 21 файла");
    QCoreApplication::removeTranslator(&russian);
}

}  // namespace
}  // namespace kelvo
