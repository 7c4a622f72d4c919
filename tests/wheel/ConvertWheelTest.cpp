/*
 * Tests the convert wheel's controller from the choice of files to the report, with fakes for the
 * selection, the conversions, the file manager, the clipboard and the thumbnails. A test opens the
 * wheel on files, directly or through a summon that reads the fake selection, picks an option and
 * then ends the pending conversions by hand, in the order it wants. It checks what the hub shows,
 * what was said through `onSay`, and what the fakes recorded. The fixture's helpers let queued
 * work run before they return, so checks can follow them directly. Two parameterised suites cover
 * the refusals and the messages for mixed selections.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QKeyEvent>
#include <QThreadPool>
#include <cctype>
#include <optional>

#include "FakeServices.h"
#include "platform/input/InputEvents.h"
#include "tests/support/TempFolder.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/WheelPanel.h"
#include "wheel/view/WheelView.h"

namespace kelvo {
namespace {

using test::TempFolder;

/// A controller with fakes, the messages it said, and a folder of sample files.
class Controller : public ::testing::Test {
  protected:
    Controller() {
        auto selection = std::make_shared<test::FakeSelection>();
        auto runner = std::make_unique<test::FakeRunner>();
        auto revealer = std::make_unique<test::FakeRevealer>();
        auto clipboard = std::make_unique<test::FakeClipboard>();
        auto thumbnails = std::make_unique<test::FakeThumbnails>();
        // The plain pointers are taken before the owners are moved into the wheel. They let a test
        // steer and inspect the fakes, and hold as long as `wheel_` does.
        selection_ = selection.get();
        runner_ = runner.get();
        revealer_ = revealer.get();
        clipboard_ = clipboard.get();
        thumbnails_ = thumbnails.get();
        wheel_ = std::make_unique<ConvertWheel>(
            WheelServices{std::move(selection), std::move(runner), std::move(revealer),
                          std::move(clipboard), std::move(thumbnails)},
            test::roomFor(8));
        // What the wheel says is gathered in order, so comparing the whole list also catches a
        // message said twice.
        wheel_->onSay = [this](const QString& text) { said_.push_back(text); };
        // All the files hold the same text, so a test that expects a.png to be an image relies on
        // its extension, not its content.
        for (const char* name : {"a.png", "b.jpg", "c.png", "d.pdf", "e.zip", "README"}) {
            folder_.write(name, "bytes");
        }
        std::filesystem::create_directory(folder_ / "album");
    }

    // Builds a path without creating anything, which is why a name such as "missing.png" can stand
    // for a file that is gone.
    std::filesystem::path file(const char* name) const { return folder_ / name; }

    // The result must be in place before summon, as the read may begin at once on the thread pool.
    // Waiting for the pool ends the read, and settling afterwards lets the wheel act on it in this
    // thread.
    void summonWith(std::vector<std::filesystem::path> paths, bool quiet) {
        selection_->result = std::move(paths);
        wheel_->summon(quiet);
        QThreadPool::globalInstance()->waitForDone();
        test::settle();
    }

    // Skips the selection and its read. The wheel opens within the call, so tests look at the
    // panel straight away.
    void openOn(const std::vector<std::filesystem::path>& paths) {
        wheel_->open(paths, QPoint(400, 400));
    }

    // Ends the conversion that has waited longest: with a.png and c.png pending, the first call
    // answers for a.png. To end them in another order, tests call the runner with a file.
    void finish(ConvertResult result) {
        runner_->finish(std::move(result));
        test::settle();
    }

    // An empty list is a valid result too: a conversion that ended without an error and without a
    // file.
    static ConvertResult made(std::vector<std::filesystem::path> files) {
        return ConvertOutcome{MadeFiles{std::move(files)}};
    }
    // `text` goes to the clipboard, while `note` is what the wheel says about it.
    static ConvertResult text(std::string text, std::string note) {
        return ConvertOutcome{CopiedText{std::move(text), std::move(note)}};
    }
    static ConvertResult failure(const char* message) { return ConvertError(message); }

    // The id must be among the options of the files now open, since the search result is used
    // without a check. The reference points into the wheel's own list, so look it up again after
    // opening other files.
    const ConvertOption& option(const char* id) const {
        return *std::find_if(wheel_->options().begin(), wheel_->options().end(),
                             [id](const ConvertOption& option) { return option.id == id; });
    }

    TempFolder folder_;
    // Owned by the wheel through its services; the fixture must not delete them.
    test::FakeSelection* selection_;
    test::FakeRunner* runner_;
    test::FakeRevealer* revealer_;
    test::FakeClipboard* clipboard_;
    test::FakeThumbnails* thumbnails_;
    std::unique_ptr<ConvertWheel> wheel_;
    std::vector<QString> said_;
};

// A selection that must not open the wheel, and the one sentence it must say. A name ending in "/"
// stands for a folder.
struct RefusalCase {
    const char* name;
    std::vector<const char*> files;
    QString expected;
};

class Refusal : public Controller, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, SaysWhyAndStaysClosed) {
    std::vector<std::filesystem::path> paths;
    for (const char* name : GetParam().files) {
        // Joined as text so that the slash at the end reaches the wheel: "album/" becomes the
        // sample folder's path, "/" and "album/".
        paths.push_back(std::string(name).ends_with('/')
                            ? std::filesystem::path(folder_.path().string() + "/" + name)
                            : file(name));
    }
    openOn(paths);
    // Compares the full list, so exactly one message may be said.
    EXPECT_EQ(said_, std::vector<QString>{GetParam().expected});
    EXPECT_FALSE(wheel_->panelVisible());
}

// Folders and missing files count as no selection at all. Otherwise the first file decides:
// "e.zip" before "a.png" is refused although the second could be converted. README has no
// extension, which leaves the bare dot in its sentence.
INSTANTIATE_TEST_SUITE_P(
    Selections, Refusal,
    ::testing::Values(
        RefusalCase{"nothing", {}, "Select a file in the file manager first"},
        RefusalCase{"folder", {"album/"}, "Select a file in the file manager first"},
        RefusalCase{"gone", {"missing.png"}, "Select a file in the file manager first"},
        RefusalCase{"zip first", {"e.zip", "a.png"}, "I can't convert .zip files yet"},
        RefusalCase{"no extension", {"README"}, "I can't convert . files yet"}),
    [](const auto& info) {
        // GoogleTest allows no spaces in these names, so "zip first" becomes "zip_first".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The first file is a PNG, so the PDF in the middle is dropped and counted, and the order of the
// rest is kept. Both that remain are PNGs, so the options are those of a.png alone.
TEST_F(Controller, MixedKindsKeepTheFirstFilesKind) {
    openOn({file("a.png"), file("d.pdf"), file("c.png")});
    EXPECT_EQ(wheel_->files(), (std::vector{file("a.png"), file("c.png")}));
    EXPECT_EQ(wheel_->leftOut(), 1);
    EXPECT_EQ(wheel_->options(), ConvertEngine::options(file("a.png")));
    EXPECT_TRUE(wheel_->panelVisible());
    EXPECT_TRUE(wheel_->shown());
    EXPECT_TRUE(said_.empty());
}

// A FIFO or a device is never read, whatever its name; a link counts as what it points to.
TEST_F(Controller, OnlyRegularFilesAreKeptWithLinksJudgedByTheirTargets) {
    // Reading a FIFO without a writer would block, and /dev/zero has no end, so a wheel that
    // opened either could hang the test.
    ASSERT_EQ(::mkfifo(file("pipe.png").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", file("zero.png"));
    std::filesystem::create_symlink(file("a.png"), file("link.png"));
    openOn({file("pipe.png"), file("zero.png"), file("link.png"), file("c.png")});
    EXPECT_EQ(wheel_->files(), (std::vector{file("link.png"), file("c.png")}));
    ASSERT_FALSE(thumbnails_->requests.empty());
    // The thumbnail is asked for the link's own path, not for the file it points to.
    EXPECT_EQ(thumbnails_->requests.back().first, file("link.png"));
    wheel_->close();

    // Remembered so that the second opening, which has nothing to keep, can be shown to ask for no
    // thumbnail.
    const std::size_t asked = thumbnails_->requests.size();
    openOn({file("pipe.png"), file("zero.png")});
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_EQ(said_, std::vector<QString>{"Select a file in the file manager first"});
    EXPECT_EQ(thumbnails_->requests.size(), asked);
}

TEST_F(Controller, APathGivenManyTimesCountsOnce) {
    // 100,000 copies also make a slow way of finding duplicates show in the test's running time.
    std::vector<std::filesystem::path> paths(100000, file("a.png"));
    paths.push_back(file("c.png"));
    // The same file spelt with an extra "." in its path must be recognised as a.png as well.
    paths.push_back(folder_.path() / "." / "a.png");
    openOn(paths);
    EXPECT_EQ(wheel_->files(), (std::vector{file("a.png"), file("c.png")}));
    // Duplicates are not files of another kind, so they do not add to the count of those left out.
    EXPECT_EQ(wheel_->leftOut(), 0);
}

// A file name in what the wheel says, or shows in its hub, shows whole, on one line.
TEST_F(Controller, NamesInItsSentencesShowTheirLineBreaks) {
    folder_.write("two\nlines.png", "bytes");
    openOn({file("two\nlines.png")});
    wheel_->pick(option("jpg"));
    finish(failure("I couldn't open two\nlines.png"));
    // U+240A is the visible symbol for a line feed; it takes the place of the real one, so the
    // hub's text stays on one line.
    EXPECT_EQ(wheel_->failed(), QString::fromUtf8("I couldn't open two\u240Alines.png"));
}

/// A selection, the choice picked, how each kept file's conversion ends ("made", "failed" or
/// "text"), what the hub shows before the pick, and what the wheel says or shows after it.
struct MixedCase {
    const char* name;
    std::vector<const char*> files;
    const char* optionId;
    std::vector<const char*> outcomes;
    QString hub;
    std::vector<QString> said;
    // Without a value, the hub must show no failure after the run.
    std::optional<QString> failed;
};

class Mixed : public Controller, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(Mixed, TheHubAndTheMessageSayWhatWasLeftOut) {
    const MixedCase& c = GetParam();
    // Added to the fixture's samples so that the cases can mix in a video, a document and a sound.
    for (const char* name : {"clip.mov", "notes.docx", "song.m4a"}) {
        folder_.write(name, "bytes");
    }
    std::vector<std::filesystem::path> paths;
    for (const char* name : c.files) {
        paths.push_back(std::string(name).ends_with('/')
                            ? std::filesystem::path(folder_.path().string() + "/" + name)
                            : file(name));
    }
    openOn(paths);
    ASSERT_TRUE(wheel_->panelVisible());
    EXPECT_EQ(wheel_->panel()->view().scene().caption(), c.hub);
    wheel_->pick(option(c.optionId));
    // A copy, so the loop does not depend on what the wheel does with its own list as results
    // arrive.
    const std::vector<std::filesystem::path> kept = wheel_->files();
    // The outcomes are matched to the kept files by position, so a case must list one for each
    // file kept and none for those left out.
    ASSERT_EQ(kept.size(), c.outcomes.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string outcome = c.outcomes[i];
        const std::filesystem::path& source = kept[i];
        if (outcome == "made") {
            // Works because the ids used with "made" are also the extension: a.png with "tiff"
            // gives a.tiff.
            finish(made({std::filesystem::path(source).replace_extension(c.optionId)}));
        } else if (outcome == "text") {
            finish(text("words", "Text copied"));
        } else {
            finish(failure(("I couldn't open " + source.filename().string()).c_str()));
        }
    }
    EXPECT_EQ(said_, c.said);
    EXPECT_EQ(wheel_->failed(), c.failed);
}

// In "several left out and one failed", a.png, c.png and b.jpg are all images, so 3 of 5 are kept
// and the PDF and the zip are left out. The outcomes made, failed, made then give "2 files ready,
// 1 failed", followed by the 2 left out.
INSTANTIATE_TEST_SUITE_P(
    Selections, Mixed,
    ::testing::Values(
        MixedCase{"one file", {"a.png"}, "tiff", {"made"}, "a.png", {"a.tiff is ready"}, {}},
        MixedCase{"all one kind",
                  {"a.png", "c.png"},
                  "tiff",
                  {"made", "made"},
                  "2 files",
                  {"2 files ready"},
                  {}},
        // Folders and vanished files are not files of another kind.
        MixedCase{"a folder and a missing file",
                  {"a.png", "album/", "missing.pdf"},
                  "tiff",
                  {"made"},
                  "a.png",
                  {"a.tiff is ready"},
                  {}},
        MixedCase{"one left out",
                  {"a.png", "d.pdf"},
                  "tiff",
                  {"made"},
                  "1 of 2 files",
                  {"a.tiff is ready. 1 file of another kind was left out"},
                  {}},
        // A photo, a video, a document, a PDF and a sound.
        MixedCase{"four left out",
                  {"a.png", "clip.mov", "notes.docx", "d.pdf", "song.m4a"},
                  "tiff",
                  {"made"},
                  "1 of 5 files",
                  {"a.tiff is ready. 4 files of another kind were left out"},
                  {}},
        MixedCase{"several left out and one failed",
                  {"a.png", "d.pdf", "c.png", "e.zip", "b.jpg"},
                  "tiff",
                  {"made", "failed", "made"},
                  "3 of 5 files",
                  {"2 files ready, 1 failed. 2 files of another kind were left out"},
                  {}},
        // Nothing made: the hub shows the failure alone, and nothing is said.
        MixedCase{"several left out and all failed",
                  {"a.png", "song.m4a", "d.pdf"},
                  "tiff",
                  {"failed"},
                  "1 of 3 files",
                  {},
                  QString("I couldn't open a.png")},
        MixedCase{"text copied, one left out",
                  {"a.png", "d.pdf"},
                  "ocr",
                  {"text"},
                  "1 of 2 files",
                  {"Text copied. 1 file of another kind was left out"},
                  {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // These names hold a comma as well as spaces, so whatever is not a letter or digit becomes
        // an underscore: "text copied, one left out" turns into "text_copied__one_left_out".
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// Formats are checked by id and in order, because the wheel lays claim to the first file's order.
// Actions are a list of their own, of which just the number is checked.
TEST_F(Controller, OffersOnlyOptionsCommonToAllInTheFirstFilesOrder) {
    openOn({file("a.png"), file("b.jpg")});
    std::vector<std::string> ids;
    for (const ConvertOption& option : wheel_->formats()) {
        ids.push_back(option.id);
    }
    // a.png is not offered png and b.jpg not jpg.
    EXPECT_EQ(ids, (std::vector<std::string>{"webp", "avif", "heic", "tiff", "pdf"}));
    EXPECT_EQ(wheel_->actions().size(), 6u);
}

// Quiet holds back the sentence about nothing to convert, for a folder with a zip and for an empty
// selection alike. `said_` is not cleared between the summons, so the last check also covers the
// earlier ones.
TEST_F(Controller, QuietSummonIsSilentWithoutConvertibleFiles) {
    summonWith({folder_.path() / "album/", file("e.zip")}, true);
    EXPECT_TRUE(said_.empty());
    EXPECT_FALSE(wheel_->panelVisible());
    summonWith({}, true);
    EXPECT_TRUE(said_.empty());
    // A convertible file anywhere opens the wheel with the whole list: the zip is named.
    summonWith({file("e.zip"), file("a.png")}, true);
    EXPECT_EQ(said_, std::vector<QString>{"I can't convert .zip files yet"});
}

// The same kind of selection that a quiet summon passes over in silence.
TEST_F(Controller, LoudSummonReportsAnEmptySelection) {
    summonWith({folder_.path() / "album/"}, false);
    EXPECT_EQ(said_, std::vector<QString>{"Select a file in the file manager first"});
}

TEST_F(Controller, SelectionFailureIsSaidEvenWhenQuiet) {
    // Set directly, since summonWith takes paths and this result is an error. Quiet covers
    // unsuitable files, not a read that failed.
    selection_->result = ConvertError("I couldn't ask the file manager what is selected");
    wheel_->summon(true);
    QThreadPool::globalInstance()->waitForDone();
    test::settle();
    EXPECT_EQ(said_, std::vector<QString>{"I couldn't ask the file manager what is selected"});
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(Controller, SummonWhileOpenClosesWithoutAsking) {
    summonWith({file("a.png")}, false);
    ASSERT_TRUE(wheel_->panelVisible());
    EXPECT_EQ(selection_->reads, 1);
    // A summon on an open wheel closes it. The count of reads staying at 1 shows that the file
    // manager was not asked again.
    wheel_->summon(false);
    QThreadPool::globalInstance()->waitForDone();
    test::settle();
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_FALSE(wheel_->shown());
    EXPECT_EQ(selection_->reads, 1);
}

TEST_F(Controller, AnUnknownPointerOpensTheWheelCentredOnTheScreenWhereItWasLast) {
    const DesktopScreens screens = DesktopScreens::now();
    ASSERT_FALSE(screens.areas.empty());
    const QRect area = screens.areas.front().available;
    // Works out where the panel's corner belongs for a given centre: the origin fitted to the
    // screens, less the canvas's offset within the panel.
    auto panelAt = [&](QPoint centre) {
        return panelOrigin(centre, screens.areas, screens.primary) - WheelView::canvasOrigin();
    };
    const QPoint known = area.topLeft() + QPoint(300, 300);
    std::optional<QPoint> pointer = known;
    // The variable is captured by reference, so resetting it later changes the wheel's next answer
    // without a new function.
    wheel_->pointer = [&] { return pointer; };
    summonWith({file("a.png")}, false);
    ASSERT_TRUE(wheel_->panelVisible());
    EXPECT_EQ(wheel_->panel()->pos(), panelAt(known));
    wheel_->close();

    pointer.reset();  // over a Wayland window now
    summonWith({file("a.png")}, false);
    ASSERT_TRUE(wheel_->panelVisible());
    // With no pointer known, the centre is the middle of the screen used before: for an area of
    // 1280 x 800 at 0, 0 that is 640, 400.
    EXPECT_EQ(wheel_->panel()->pos(),
              panelAt(area.topLeft() + QPoint(area.width() / 2, area.height() / 2)));
}

TEST_F(Controller, ASecondSummonDuringTheReadIsIgnored) {
    selection_->result = std::vector{file("a.png")};
    // Holds the first read open, so the second summon surely comes while it is still under way. It
    // must be released before the pool is waited for, or the wait would not end.
    selection_->hold = true;
    wheel_->summon(false);
    wheel_->summon(false);
    selection_->hold = false;
    QThreadPool::globalInstance()->waitForDone();
    test::settle();
    EXPECT_EQ(selection_->reads, 1);
    EXPECT_TRUE(wheel_->panelVisible());
    wheel_->close();
    summonWith({file("c.png")}, false);  // the next summon reads again
    EXPECT_EQ(selection_->reads, 2);
}

TEST_F(Controller, OneMadeFileIsRevealedAndNamed) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    // While a run lasts, the hub shows the label of the option, not its id "jpg".
    EXPECT_EQ(wheel_->busy(), QString("JPG"));
    finish(made({file("a.jpg")}));
    EXPECT_EQ(revealer_->revealed,
              (std::vector<std::vector<std::filesystem::path>>{{file("a.jpg")}}));
    EXPECT_EQ(said_, std::vector<QString>{"a.jpg is ready"});
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_FALSE(wheel_->busy());
}

// The source travels with the selected files through the wheel to the revealer. It belongs to one
// opening, so the later wheel must hand over none.
TEST_F(Controller, WhatIsMadeIsRevealedInTheFileManagerTheFilesCameFrom) {
    const FileManagerSource thunar = FileManagerSource::holding("Thunar", 42, {file("a.png")});
    selection_->result = SelectedFiles({file("a.png")}, thunar);
    wheel_->summon(false);
    QThreadPool::globalInstance()->waitForDone();
    test::settle();
    wheel_->pick(option("jpg"));
    finish(made({file("a.jpg")}));
    ASSERT_EQ(revealer_->sources.size(), 1u);
    EXPECT_EQ(revealer_->sources.back(), thunar);
    // A later wheel opened without a source does not reveal in the earlier one.
    openOn({file("c.png")});
    wheel_->pick(option("jpg"));
    finish(made({file("c.jpg")}));
    EXPECT_EQ(revealer_->sources.back(), std::nullopt);
}

// Files handed over by a file manager's action: the same rules as a selection, a wheel
// already showing gives way to them, and reveal uses the file manager that asked.
TEST_F(Controller, HandedOverFilesReplaceTheWheelAndCarryTheirSourceToReveal) {
    openOn({file("d.pdf")});
    ASSERT_TRUE(wheel_->panelVisible());
    const FileManagerSource nautilus =
        FileManagerSource::holding("nautilus", 4242, {file("a.png")});
    wheel_->openFiles({file("a.png"), file("d.pdf"), file("missing.png")}, nautilus);
    EXPECT_TRUE(wheel_->panelVisible());
    // The PDF is of another kind and the missing file is gone, so one of the three handed over
    // remains.
    EXPECT_EQ(wheel_->files(), std::vector{file("a.png")});
    EXPECT_EQ(wheel_->source(), nautilus);
    wheel_->pick(option("jpg"));
    finish(made({file("a.jpg")}));
    EXPECT_EQ(revealer_->sources, std::vector<std::optional<FileManagerSource>>{nautilus});
}

// The same folder would pass in silence through a quiet summon.
TEST_F(Controller, HandedOverFilesAreNeverQuiet) {
    wheel_->openFiles({folder_.path() / "album/"});
    EXPECT_EQ(said_, std::vector<QString>{"Select a file in the file manager first"});
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(Controller, RunsFilesTogetherAndReportsInFileOrder) {
    openOn({file("a.png"), file("c.png"), file("d.pdf")});  // the pdf is dropped
    // Replaces the first opening before anything is picked, so what runs is three images and no
    // PDF.
    openOn({file("a.png"), file("c.png"), file("b.jpg")});
    wheel_->pick(option("tiff"));
    // All three start on the one pick, without waiting for each other, which lets the test end
    // them in any order.
    EXPECT_EQ(runner_->started, (std::vector{file("a.png"), file("c.png"), file("b.jpg")}));
    EXPECT_EQ(wheel_->progress().done, 0);
    EXPECT_EQ(wheel_->progress().total, 3);
    // The last file ends first, the second fails, the first ends last.
    runner_->finish(file("b.jpg"), made({file("b.tiff")}));
    test::settle();
    EXPECT_EQ(wheel_->progress().done, 1);
    runner_->finish(file("c.png"), failure("I couldn't open c.png"));
    test::settle();
    EXPECT_EQ(wheel_->progress().done, 2);
    // Two of three have ended and nothing is said yet; the report waits for the last one.
    EXPECT_TRUE(said_.empty());
    runner_->finish(file("a.png"), made({file("a.tiff")}));
    test::settle();
    EXPECT_EQ(said_, std::vector<QString>{"2 files ready, 1 failed"});
    // b.tiff was made first, yet a.tiff leads, as in the selection. The failed c.png leaves no
    // gap.
    EXPECT_EQ(revealer_->revealed.back(), (std::vector{file("a.tiff"), file("b.tiff")}));
    EXPECT_EQ(wheel_->progress(), RunProgress{});
}

TEST_F(Controller, PickWhileBusyIsIgnored) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    // The wheel is still busy with the JPG run, so this pick must neither start a second
    // conversion nor change the label.
    wheel_->pick(option("tiff"));
    EXPECT_EQ(runner_->pending.size(), 1u);
    EXPECT_EQ(runner_->pending.front().optionId, "jpg");
    EXPECT_EQ(wheel_->busy(), QString("JPG"));
}

// With no file made there is nothing to announce or reveal, so the wheel stays open and its hub
// shows one error, the first, in place of a message.
TEST_F(Controller, NothingMadeShowsTheFirstErrorInTheHub) {
    openOn({file("a.png"), file("c.png")});
    wheel_->pick(option("jpg"));
    finish(failure("I couldn't open a.png"));
    finish(failure("I couldn't open c.png"));
    EXPECT_EQ(wheel_->failed(), QString("I couldn't open a.png"));
    EXPECT_TRUE(wheel_->panelVisible());
    EXPECT_TRUE(said_.empty());
    EXPECT_TRUE(revealer_->revealed.empty());
}

TEST_F(Controller, NothingMadeWithoutAnErrorSaysItDidNotWork) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    // No file and no error: the hub has no reason to quote and falls back on a general sentence.
    finish(made({}));
    EXPECT_EQ(wheel_->failed(), QString("That didn't work"));
}

TEST_F(Controller, RecognisedTextsGoToTheClipboardJoinedByBlankLines) {
    openOn({file("a.png"), file("c.png"), file("b.jpg")});
    wheel_->pick(option("ocr"));
    finish(text("first", "Text copied"));
    finish(text("second\nline", "Text copied"));
    finish(text("third", "QR code copied"));
    // One clipboard entry holds all three texts in file order. A blank line parts them, while the
    // single line break inside the second text is kept.
    EXPECT_EQ(clipboard_->texts, std::vector<QString>{"first\n\nsecond\nline\n\nthird"});
    // One note is said for the whole run, here that of the third file.
    EXPECT_EQ(said_, std::vector<QString>{"QR code copied"});
    EXPECT_TRUE(revealer_->revealed.empty());
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(Controller, ARunWhoseWheelClosedStillReports) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    wheel_->close();
    // Closing clears what the hub shows, but the run goes on: busy() describes the open wheel,
    // while underway() still counts the conversion.
    EXPECT_FALSE(wheel_->busy());
    EXPECT_EQ(wheel_->underway().total, 1);
    finish(made({file("a.jpg")}));
    EXPECT_EQ(said_, std::vector<QString>{"a.jpg is ready"});
    EXPECT_EQ(revealer_->revealed,
              (std::vector<std::vector<std::filesystem::path>>{{file("a.jpg")}}));
    EXPECT_EQ(wheel_->underway().total, 0);
    EXPECT_FALSE(wheel_->failed());
}

// With the wheel closed there is no hub to show the error in, so it is said instead, and failed()
// stays empty for the next opening.
TEST_F(Controller, ARunWhoseWheelClosedSaysWhyWhenNothingWasMade) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    wheel_->close();
    finish(failure("I couldn't open a.png"));
    EXPECT_EQ(said_, std::vector<QString>{"I couldn't open a.png"});
    EXPECT_FALSE(wheel_->failed());
}

TEST_F(Controller, EachRunReportsForItselfAndALaterWheelStaysOpen) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    wheel_->close();
    openOn({file("c.png")});
    wheel_->pick(option("tiff"));
    // Ends the older run, that of a.png. It reports by itself and must leave the second wheel's
    // label and panel alone.
    finish(made({file("a.jpg")}));
    EXPECT_EQ(said_, std::vector<QString>{"a.jpg is ready"});
    EXPECT_EQ(wheel_->busy(), QString("TIFF"));
    EXPECT_TRUE(wheel_->panelVisible());
    finish(made({file("c.tiff")}));
    EXPECT_EQ(said_, (std::vector<QString>{"a.jpg is ready", "c.tiff is ready"}));
    EXPECT_EQ(revealer_->revealed,
              (std::vector<std::vector<std::filesystem::path>>{{file("a.jpg")}, {file("c.tiff")}}));
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(Controller, OpenClearsTheHubAndShowsTheIconUntilTheThumbnailArrives) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    finish(failure("broken"));
    ASSERT_TRUE(wheel_->failed());
    wheel_->close();
    openOn({file("c.png")});
    EXPECT_FALSE(wheel_->failed());
    EXPECT_FALSE(wheel_->busy());
    EXPECT_FALSE(wheel_->hovered());
    // Gray is the icon's colour here, since the thumbnail's callback has not been called yet.
    EXPECT_EQ(wheel_->thumb().pixelColor(0, 0), QColor(Qt::gray));
}

TEST_F(Controller, ALateThumbnailOfAnEarlierSelectionIsDropped) {
    openOn({file("a.png")});
    openOn({file("c.png")});
    ASSERT_EQ(thumbnails_->requests.size(), 2u);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // Each request keeps its callback, so the test can answer the first one late. It belongs to
    // a.png, and c.png is now shown, so the red picture must not appear.
    thumbnails_->requests[0].second(red);
    test::settle();
    EXPECT_EQ(wheel_->thumb().pixelColor(0, 0), QColor(Qt::gray));
    QImage blue(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    thumbnails_->requests[1].second(blue);
    test::settle();
    EXPECT_EQ(wheel_->thumb().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(Controller, EveryAssignmentNotifies) {
    int notices = 0;
    QObject::connect(wheel_.get(), &ConvertWheel::changed, [&] { ++notices; });
    // One assignment, one notice, even before the wheel has been opened.
    wheel_->setHovered(std::string("jpg"));
    EXPECT_EQ(notices, 1);
    openOn({file("a.png")});
    // Opening sets several fields. The check is a lower bound, so adding a field does not break
    // it.
    EXPECT_GT(notices, 5);
}

TEST_F(Controller, OpeningOverARunLeavesItToReportByItself) {
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    // Opens over the running conversion without closing first; the new wheel starts idle and keeps
    // showing c.png when the older run reports.
    openOn({file("c.png")});
    EXPECT_FALSE(wheel_->busy());
    finish(made({file("a.jpg")}));
    EXPECT_EQ(said_, std::vector<QString>{"a.jpg is ready"});
    EXPECT_TRUE(wheel_->panelVisible()) << "the wheel shows the new files";
    EXPECT_EQ(wheel_->files(), std::vector{file("c.png")});
}

TEST_F(Controller, AClickElsewhereClosesTheWheelAndARunGoesOn) {
    openOn({file("a.png")});
    const QPoint outside = wheel_->panel()->geometry().bottomRight() + QPoint(50, 50);
    const QPoint onPanel = wheel_->panel()->geometry().center();
    // The signal is sent by hand in place of a real mouse press. A point within the panel must not
    // count as a click elsewhere.
    emit InputEvents::shared().buttonPressed(onPanel);
    test::settle();
    EXPECT_TRUE(wheel_->panelVisible());

    wheel_->pick(option("jpg"));
    emit InputEvents::shared().buttonPressed(outside);
    test::settle();
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_EQ(wheel_->underway().total, 1);
    finish(made({file("a.jpg")}));
    EXPECT_EQ(said_, std::vector<QString>{"a.jpg is ready"});

    // Third round: a wheel showing a failure closes on the same click and forgets the failure.
    openOn({file("a.png")});
    wheel_->pick(option("jpg"));
    finish(failure("broken"));
    ASSERT_TRUE(wheel_->failed());
    emit InputEvents::shared().buttonPressed(outside);
    test::settle();
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_FALSE(wheel_->failed());
}

TEST_F(Controller, EscapeClosesAndIsSwallowedOtherKeysPass) {
    openOn({file("a.png")});
    // Sent first, while the panel is open, to show that a key other than Escape does not close it.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(wheel_->panel(), &other);
    EXPECT_TRUE(wheel_->panelVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(wheel_->panel(), &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(Controller, OpeningTwiceListensForOutsideClicksOnce) {
    openOn({file("a.png")});
    wheel_->close();
    // A listener left over from the first opening would now be joined by a second, and one click
    // could be handled twice.
    openOn({file("a.png")});
    int closes = 0;
    // Counts notices, not closes: `changed` comes with each assigned field, and those sent once
    // `shown` is false are counted.
    QObject::connect(wheel_.get(), &ConvertWheel::changed, [&] {
        if (!wheel_->shown()) {
            ++closes;
        }
    });
    emit InputEvents::shared().buttonPressed(QPoint(-1000, -1000));
    test::settle();
    // One close assigns shown once, and then the five hub fields.
    EXPECT_EQ(closes, 6);
}

}  // namespace
}  // namespace kelvo
