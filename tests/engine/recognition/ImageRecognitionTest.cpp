/*
 * Takes picture files through recognition to the copied text, once by running the program with
 * --convert-test and once by calling ConvertEngine::runHere in this process. The pictures come
 * from the shared fixtures or the test data and are saved into a temporary folder first, since
 * both ways in take a file path. The program run is judged by its exit status, its printed output
 * and the files left in the folder; the direct call by the note and text inside its result.
 */
#include <gtest/gtest.h>

#include "RecognitionFixtures.h"
#include "engine/ConvertEngine.h"
#include "tests/engine/image/ImageFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

TEST(ImageRecognition, TestModePrintsTheNoteAndTheLines) {
    TempFolder folder;
    const auto text = test::saveFixture(
        test::printedLines({"Invoice number 4711", "Due on Friday", "Thank you for your order"}),
        folder / "scan.png");
    const auto codes =
        test::saveFixture(test::sideBySide({test::qrCode("first payload"),
                                            test::qrCode("https://example.org/second")}),
                          folder / "codes.png");
    // `printed` is the whole standard output: the note with a colon, then each line or payload
    // ended by a line feed.
    struct Case {
        std::filesystem::path file;
        std::string optionId;
        std::string printed;
    };
    for (const Case& c : std::vector<Case>{
             {text, "ocr",
              "Text copied:\nInvoice number 4711\nDue on Friday\nThank you for your order\n"},
             {codes, "qr", "QR code copied:\nfirst payload\nhttps://example.org/second\n"}}) {
        SCOPED_TRACE(c.optionId);
        const auto run = test::runKelvo({"--convert-test", c.file.string(), c.optionId});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardOutput, c.printed);
    }
    // Both runs are over by now, so a result written as a file beside its picture would show up
    // here as a third name.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"scan.png", "codes.png"}));
}

TEST(ImageRecognition, TextIsReadFromThePictureTurnedUpright) {
    // A fax stored sideways with orientation 6; only the upright page reads as text.
    TempFolder folder;
    const auto fax = test::copyOfDataFile("images/pillow_g4_orientation_6.tif", folder / "fax.tif");
    const ConvertResult result = ConvertEngine::runHere("ocr", fax);
    // Has to be an ASSERT, because the std::get calls below throw on a result that holds an error.
    // The message is built only on failure, when the error is there to be fetched.
    ASSERT_TRUE(std::holds_alternative<ConvertOutcome>(result))
        << std::get<ConvertError>(result).message();
    const auto& copied = std::get<CopiedText>(std::get<ConvertOutcome>(result));
    EXPECT_EQ(copied.note, "Text copied");
    EXPECT_EQ(copied.text, "This is a test file");
}

}  // namespace
}  // namespace kelvo
