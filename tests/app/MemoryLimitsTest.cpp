// Every kind of conversion under the memory limits a user or a service may set: an address-space
// limit (prlimit --as) and a control group's memory.max. Each run makes its file or says "Not
// enough memory for this file" within the time limit, and leaves nothing behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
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

// Where the cgroup v2 hierarchy is mounted (/sys/fs/cgroup on a unified system,
// /sys/fs/cgroup/unified on a hybrid one), and this process's group in it.
struct UnifiedHierarchy {
    std::filesystem::path mount;
    std::filesystem::path ownGroup;
};

std::optional<UnifiedHierarchy> unifiedHierarchy() {
    std::ifstream mounts("/proc/self/mounts");
    std::optional<UnifiedHierarchy> found;
    for (std::string device, where, type, rest; mounts >> device >> where >> type;) {
        std::getline(mounts, rest);
        if (type == "cgroup2") {
            found = UnifiedHierarchy{where, where};
            break;
        }
    }
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; found && std::getline(groups, line);) {
        if (line.starts_with("0::")) {
            found->ownGroup = found->mount / std::filesystem::path(line.substr(3)).relative_path();
        }
    }
    return found;
}

std::string firstLineOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// A control group of its own with memory.max, where this machine lets one be made (a cgroup v2
// hierarchy with the memory controller, writable by this user); removed with itself.
class MemoryGroup {
  public:
    explicit MemoryGroup(const std::string& max) {
        const auto hierarchy = unifiedHierarchy();
        if (!hierarchy) {
            why_ = "no cgroup v2 hierarchy is mounted";
            return;
        }
        const std::string offered = firstLineOf(hierarchy->mount / "cgroup.controllers");
        if (offered.find("memory") == std::string::npos) {
            // A controller serves one hierarchy: held by cgroup v1, it is in no v2 group, and
            // no v2 mount (a private one included) can have it.
            why_ = "the memory controller belongs to a cgroup v1 hierarchy; the cgroup v2 one at " +
                   hierarchy->mount.string() + " has only \"" + offered + "\"";
            return;
        }
        if (firstLineOf(hierarchy->ownGroup / "cgroup.subtree_control").find("memory") ==
            std::string::npos) {
            why_ = "the memory controller is not enabled for the children of " +
                   hierarchy->ownGroup.string();
            return;
        }
        path_ = hierarchy->ownGroup / ("kelvo-test-" + std::to_string(::getpid()));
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
