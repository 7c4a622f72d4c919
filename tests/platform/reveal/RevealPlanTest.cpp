/*
 * Checks the decisions behind a reveal without a bus or a window: which steps are tried, in which
 * order, and when a file manager counts as showing the folders already. The first table gives
 * revealPlan a source, the names on the bus and whether the folder is shown, and compares the
 * whole list of steps. The second gives showsFoldersOf a source and the new files. Everything is
 * passed in as plain values, so the cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/reveal/RevealPlan.h"

namespace kelvo {
namespace {

using Kind = RevealStep::Kind;

// The bus name shared by file managers of any make; in the plans it comes after the source's own
// name.
constexpr const char* owner = "org.freedesktop.FileManager1";

// Neither of these two steps has a target, so the second member stays empty.
const RevealStep openFolders{Kind::openFolders, {}};
const RevealStep nothing{Kind::nothing, {}};

// Here the second member is a bus name, while run() puts a program's name in the same place.
RevealStep showOn(const char* name) {
    return {Kind::showItems, name};
}

RevealStep run(const char* program) {
    return {Kind::runProgram, program};
}

// The folder is the same for every case and decides nothing here, because whether it is shown is
// passed separately as folderShown.
std::optional<FileManagerSource> from(const char* name, std::optional<std::int64_t> pid = {}) {
    return FileManagerSource{name, pid, {"/home/u/Pictures"}};
}

struct PlanCase {
    const char* what;
    std::optional<FileManagerSource> source;
    // May hold unique names such as ":1.4", which must not be taken for a file manager.
    std::vector<std::string> busNames;
    // Changes the plan only for some sources: Thunar, Caja, Nemo and the pcmanfm pair are then
    // left alone, while Nautilus and Dolphin are still asked.
    bool folderShown;
    // In the order they are tried; a later step is there for when the earlier ones fail.
    std::vector<RevealStep> expected;
};

class Plans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plans, TryTheFileManagerThatHeldTheFilesFirst) {
    const PlanCase& c = GetParam();
    // Compares whole lists, so a step too many or in the wrong place fails as well.
    EXPECT_EQ(revealPlan(c.source, c.busNames, c.folderShown), c.expected) << c.what;
}

// Each plan either ends in openFolders or is the single step nothing. For process id 222 only
// org.kde.dolphin-222 matches: -111 is another process, and -2222 shows that the number is
// compared whole, not as a beginning. Without an id both Dolphins are tried in bus order. The
// source's own name precedes the owner even where the bus lists the owner first. A pcmanfm that is
// elsewhere is run as a program, and the owner is left out of its plan.
INSTANTIATE_TEST_SUITE_P(
    Sources, Plans,
    ::testing::Values(
        PlanCase{"unknown source: the FileManager1 owner",
                 {},
                 {":1.4", owner},
                 false,
                 {showOn(owner), openFolders}},
        PlanCase{"unknown source, no owner: the desktop opens the folder, nothing is activated",
                 {},
                 {":1.4"},
                 false,
                 {openFolders}},
        PlanCase{"without a session bus", {}, {}, false, {openFolders}},
        // By either part of WM_CLASS or the executable's path, in any case.
        PlanCase{"Nautilus by its own name before the owner",
                 from("Org.gnome.Nautilus"),
                 {owner, "org.gnome.Nautilus"},
                 true,
                 {showOn("org.gnome.Nautilus"), showOn(owner), openFolders}},
        PlanCase{"Nautilus by its executable",
                 from("/usr/bin/nautilus"),
                 {"org.gnome.Nautilus"},
                 false,
                 {showOn("org.gnome.Nautilus"), openFolders}},
        PlanCase{"Nemo",
                 from("Nemo"),
                 {"org.Nemo", owner},
                 false,
                 {showOn("org.Nemo"), showOn(owner), openFolders}},
        PlanCase{"Caja under its old and new application ids",
                 from("caja"),
                 {"org.mate.caja", owner},
                 false,
                 {showOn("org.mate.caja"), showOn(owner), openFolders}},
        PlanCase{"Thunar",
                 from("Thunar"),
                 {owner, "org.xfce.Thunar"},
                 false,
                 {showOn("org.xfce.Thunar"), showOn(owner), openFolders}},
        PlanCase{"the Dolphin process that held the files, not another",
                 from("dolphin", 222),
                 {"org.kde.dolphin-111", owner, "org.kde.dolphin-222", "org.kde.dolphin-2222"},
                 false,
                 {showOn("org.kde.dolphin-222"), showOn(owner), openFolders}},
        PlanCase{"Dolphin without its process id: any Dolphin",
                 from("org.kde.dolphin"),
                 {"org.kde.dolphin-111", "org.kde.dolphin-222"},
                 false,
                 {showOn("org.kde.dolphin-111"), showOn("org.kde.dolphin-222"), openFolders}},
        PlanCase{"a known file manager that quit: the owner",
                 from("nautilus"),
                 {owner},
                 true,
                 {showOn(owner), openFolders}},
        PlanCase{"pcmanfm showing the folder is left alone, whoever owns FileManager1",
                 from("pcmanfm"),
                 {owner, "org.gnome.Nautilus"},
                 true,
                 {nothing}},
        PlanCase{"pcmanfm elsewhere opens the folder itself, not the owner",
                 from("Pcmanfm"),
                 {owner},
                 false,
                 {run("pcmanfm"), openFolders}},
        PlanCase{"PCManFM-Qt likewise", from("pcmanfm-qt"), {owner}, true, {nothing}},
        // Those whose ShowItems opens one more window each time leave the window that shows
        // the folder be; Nautilus and Dolphin select the files in it.
        PlanCase{"Thunar showing the folder is left alone",
                 from("Thunar"),
                 {owner, "org.xfce.Thunar"},
                 true,
                 {nothing}},
        PlanCase{"Caja showing the folder is left alone",
                 from("caja"),
                 {"org.mate.caja", owner},
                 true,
                 {nothing}},
        PlanCase{
            "Nemo showing the folder is left alone", from("Nemo"), {"org.Nemo"}, true, {nothing}},
        PlanCase{"Dolphin showing the folder selects the files in it",
                 from("dolphin", 222),
                 {"org.kde.dolphin-222"},
                 true,
                 {showOn("org.kde.dolphin-222"), openFolders}},
        PlanCase{"an unknown window class is an unknown source",
                 from("Xterm"),
                 {owner},
                 true,
                 {showOn(owner), openFolders}}));

// The source is built from the files it held, and the answer depends on the folders these lie in.
struct ShownCase {
    std::optional<FileManagerSource> source;
    std::vector<std::filesystem::path> files;
    bool expected;
};

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, OnlyWhenEveryFolderWasShown) {
    EXPECT_EQ(showsFoldersOf(GetParam().source, GetParam().files), GetParam().expected);
}

// In the first row /a/x.png and /a/sub/ both lie in /a, as do the new /a/x.jpg and /a/pages/, so
// all is shown. In the second /b is missing from the source's folders, and one such folder is
// enough for false. With no files held, or no source, there is nothing to compare and the answer
// is false too.
INSTANTIATE_TEST_SUITE_P(
    Folders, Shown,
    ::testing::Values(ShownCase{FileManagerSource::holding("pcmanfm", {}, {"/a/x.png", "/a/sub/"}),
                                {"/a/x.jpg", "/a/pages/"},
                                true},
                      ShownCase{FileManagerSource::holding("pcmanfm", {}, {"/a/x.png"}),
                                {"/a/x.jpg", "/b/y.jpg"},
                                false},
                      // Nothing was copied: the folder it shows is not known.
                      ShownCase{FileManagerSource::holding("pcmanfm", {}, {}), {"/a/x.jpg"}, false},
                      ShownCase{std::nullopt, {"/a/x.jpg"}, false}));

}  // namespace
}  // namespace kelvo
