/*
 * Checks how a pattern with markers becomes a sentence, in English and in Russian. filledIn works
 * on plain strings, while a Sentence keeps pattern and arguments together so that it can give
 * either language. ConvertError offers the same pair as message() and translatedMessage(). The
 * Russian tests depend on a translator installed in the application for the length of each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <filesystem>

#include "engine/core/ConvertError.h"
#include "engine/core/Sentence.h"

namespace kelvo {
namespace {

// In the second case %1 turns into "--%2"; a second pass would fill that again and yield "----x".
// %3 has no argument to match and stays, as does %n, which filledIn leaves alone.
TEST(SentenceFill, ArgumentsGoInOnePassAndUnknownMarkersStay) {
    struct Case {
        std::string pattern;
        std::vector<std::string> arguments;
        std::string filled;
    };
    const std::vector<Case> cases = {
        {"I couldn't open %1", {"photo.jpg"}, "I couldn't open photo.jpg"},
        // A name holding a marker is not filled again.
        {"%1 and %2 can't be used together",
         {"--%2", "--x"},
         "--%2 and --x can't be used together"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %3", {"one"}, "one and %3"},
        {"100% sure, %n times, 50%", {"x"}, "100% sure, %n times, 50%"},
        {"no markers", {}, "no markers"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filledIn(c.pattern, c.arguments), c.filled) << c.pattern;
        EXPECT_EQ(Sentence(c.pattern.c_str(), c.arguments).english(), c.filled) << c.pattern;
    }
    // A counted sentence fills every %n with the number, while %1 still takes the first argument.
    EXPECT_EQ(Sentence::counted("at most %n pixels a side for %1, %n", 16383, {"HEIC"}).english(),
              "at most 16383 pixels a side for HEIC, 16383");
}

// The program's Russian translation, which has three plural forms, installed for the test.
class RussianSentences : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path folder =
            std::filesystem::path(KELVO_CONVERT_BINARY).parent_path();
        // Stops the test if the file cannot be loaded; the body would otherwise compare English
        // text with Russian.
        ASSERT_TRUE(translator_.load("kelvo-convert_ru", QString::fromStdString(folder.string())))
            << "no kelvo-convert_ru.qm beside the program in " << folder;
        QCoreApplication::installTranslator(&translator_);
    }
    // Installing does not hand over ownership, so the translator is removed before this member is
    // destroyed, and later tests get English again.
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    QTranslator translator_;
};

TEST_F(RussianSentences, NamesAndCountsGoIntoTheTranslatedSentence) {
    // This text is also the key the translation is looked up by, so it must match the program's
    // wording exactly.
    const char* tooLarge = "This image is too large for %1: it may be at most %n pixels a side";
    const std::string lead = "Это изображение слишком велико для HEIC: каждая сторона — не больше ";
    EXPECT_EQ(Sentence::counted(tooLarge, 1, {"HEIC"}).translated(), lead + "1 пикселя");
    EXPECT_EQ(Sentence::counted(tooLarge, 3, {"HEIC"}).translated(), lead + "3 пикселей");
    // 16383 ends in 3, but not in 13, so Russian gives it the same plural form as 3.
    EXPECT_EQ(Sentence::counted(tooLarge, 16383, {"HEIC"}).translated(), lead + "16383 пикселей");
    // The English sentence stays what the engine and its tests compare.
    const ConvertError missing("I couldn't find %1", {"фото %1.png"});
    EXPECT_EQ(missing.message(), "I couldn't find фото %1.png");
    EXPECT_EQ(missing.translatedMessage(), "Не удалось найти фото %1.png");
    EXPECT_EQ(ConvertError::fromErrno(ENOSPC, "notes.txt").translatedMessage(),
              "На диске не осталось места для notes.txt");
    // A sentence without a translation is shown as it stands.
    EXPECT_EQ(ConvertError("Something new").translatedMessage(), "Something new");
}

}  // namespace
}  // namespace kelvo
