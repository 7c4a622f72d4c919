// Every kind of conversion under the memory limits a user or a service may set: an address-space
// limit (prlimit --as) and a control group's memory.max. Each run makes its file or says "Not
// enough memory for this file" within the time limit, and leaves nothing behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/TimeScale.h"

namespace kelvo {
namespace {

using test::TempFolder;

struct KindCase {
    const char* data;  // a file under tests/data
    const char* name;  // its name in the test's folder
    const char* option;
};

// A file of every kind, and the options that take the most memory or threads.
const KindCase kindCases[] = {
    {"images/libvips_sample.jpg", "photo.jpg", "heic"},
    {"images/libvips_sample.jpg", "photo.jpg", "avif"},
    {"images/libvips_sample.jpg", "photo.jpg", "png"},
    {"images/libvips_heic-orientation-6.heic", "photo.heic", "jpg"},
    {"images/libvips_heic-orientation-6.heic", "photo.heic", "rotate"},
    {"pdf/pdfjs_images_1bit_grayscale.pdf", "scan.pdf", "png"},
    // Fourteen pages drawn and encoded side by side, whose threads run short first.
    {"pdf/pdfjs_tracemonkey.pdf", "paper.pdf", "png"},
    {"pdf/pdfjs_tracemonkey.pdf", "paper.pdf", "jpg"},
    {"pdf/pdfjs_tracemonkey.pdf", "paper.pdf", "txt"},
    {"documents/lo_indents.docx", "letter.docx", "pdf"},
    {"video/mp4parse_video_rotation_90.mp4", "clip.mp4", "mov"},
    {"video/mp4parse_video_rotation_90.mp4", "clip.mp4", "gif"},
    {"audio/taglib_bladeenc.mp3", "song.mp3", "m4a"},
};

// What a run under a limit may print: a made file, or the one sentence of too little memory.
void expectMadeOrNoMemory(const test::ProgramRun& run, const TempFolder& folder,
                          const std::string& name) {
    const bool made = run.standardOutput.rfind("made: ", 0) == 0 && run.exitStatus == 0;
    const bool refused =
        run.standardOutput == "FAILED: Not enough memory for this file\n" && run.exitStatus == 1;
    EXPECT_TRUE(made || refused) << "status " << run.exitStatus << ": " << run.standardOutput;
    for (const std::string& left : folder.names()) {
        EXPECT_NE(left.rfind(".kelvo-", 0), 0u) << left << " was left behind";
    }
    EXPECT_TRUE(folder.names().count(name)) << "the source is still there";
}

std::string secondsAllowed() {
    return std::to_string(static_cast<int>(test::scaledSeconds(30)));
}

TEST(MemoryLimits, UnderAnAddressSpaceLimitEveryKindMakesItsFileOrSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory "
                    "before main: a program built with it cannot start under an address-space "
                    "limit at all";
#endif
    for (const unsigned megabytes : {512u, 1024u, 2048u}) {
        const std::string limit = std::to_string(std::uint64_t{megabytes} << 20);
        for (const KindCase& c : kindCases) {
            SCOPED_TRACE(std::to_string(megabytes) + " MB: " + c.name + " to " + c.option);
            TempFolder folder;
            test::copyOfDataFile(c.data, folder / c.name);
            // timeout ends with 124 a run that went past its time.
            const auto run = test::runProgram(
                "/usr/bin/timeout",
                {"-s", "KILL", secondsAllowed(), "/usr/bin/prlimit", "--as=" + limit,
                 KELVO_CONVERT_BINARY, "--convert-test", c.name, c.option},
                folder.path());
            ASSERT_NE(run.exitStatus, 124) << "the run took longer than it may";
            expectMadeOrNoMemory(run, folder, c.name);
        }
    }
}

// A control group of its own with memory.max, where this machine lets one be made (a cgroup v2
// hierarchy with the memory controller, writable by this user); removed with itself.
class MemoryGroup {
  public:
    explicit MemoryGroup(const std::string& max) {
        const std::filesystem::path root = "/sys/fs/cgroup";
        std::ifstream controllers(root / "cgroup.subtree_control");
        std::string names;
        std::getline(controllers, names);
        if (names.find("memory") == std::string::npos) {
            why_ = "no cgroup v2 hierarchy with the memory controller for its children here";
            return;
        }
        path_ = root / ("kelvo-test-" + std::to_string(::getpid()));
        std::error_code error;
        if (!std::filesystem::create_directory(path_, error)) {
            why_ = "this user may not make a control group: " + error.message();
            path_.clear();
            return;
        }
        std::ofstream(path_ / "memory.max") << max;
        std::ofstream(path_ / "memory.swap.max") << 0;
    }
    MemoryGroup(const MemoryGroup&) = delete;
    MemoryGroup& operator=(const MemoryGroup&) = delete;
    ~MemoryGroup() {
        if (!path_.empty()) {
            std::error_code error;
            std::filesystem::remove(path_, error);
        }
    }

    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::string why_;
};

TEST(MemoryLimits, UnderAControlGroupsLimitEveryKindMakesItsFileOrSaysSo) {
    const MemoryGroup group("250M");
    if (!group.why().empty()) {
        GTEST_SKIP() << "memory.max cannot be set: " << group.why();
    }
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(std::string(c.name) + " to " + c.option);
        TempFolder folder;
        test::copyOfDataFile(c.data, folder / c.name);
        // The shell moves itself into the group, then becomes the program.
        const std::string line = "echo $$ > '" + (group.path() / "cgroup.procs").string() +
                                 "' && exec \"$0\" --convert-test \"$1\" \"$2\"";
        const auto run = test::runProgram("/usr/bin/timeout",
                                          {"-s", "KILL", secondsAllowed(), "/bin/sh", "-c", line,
                                           KELVO_CONVERT_BINARY, c.name, c.option},
                                          folder.path());
        ASSERT_NE(run.exitStatus, 124) << "the run took longer than it may";
        expectMadeOrNoMemory(run, folder, c.name);
    }
}

}  // namespace
}  // namespace kelvo
