// Runs the test mode over broken and hostile files of every kind, with every option offered:
// each must end in one clear sentence, within a time bound, leaving the source as it was and
// nothing else in its folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"

namespace kelvo {
namespace {

using test::runProgram;
using test::TempFolder;

// Words that only mean something to a programmer; a user can act on none of them.
const std::vector<std::string> jargon = {
    "vips",   "av_",       "ffmpeg",  "libav",        "poppler",   "errno", "0x",
    "std::",  "exception", "(null)",  "Invalid data", "tesseract", "zip_",  "QXml",
    "assert", "what():",   "nullptr", "segfault",     "%s",        "%d",
};

class HostileFiles : public ::testing::TestWithParam<FileKind> {
  protected:
    // A folder of its own holding the hostile files of one kind.
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(KELVO_HOSTILE_DIR)) {
            if (fileKindOf(entry.path()) == GetParam()) {
                std::filesystem::copy_file(entry.path(), folder_.path() / entry.path().filename());
            }
        }
    }

    TempFolder folder_;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return result;
}

// The path of a "made:" line, whose line feeds and backslashes the test mode escapes.
std::filesystem::path madePath(const std::string& line) {
    std::string path;
    for (size_t i = 6; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            path += line[++i] == 'n' ? '\n' : line[i];
        } else {
            path += line[i];
        }
    }
    return path;
}

TEST_P(HostileFiles, FailCleanlyWithEveryOption) {
    const auto sources = folder_.names();
    int checked = 0;
    for (const std::string& name : sources) {
        const std::filesystem::path file = folder_.path() / name;
        const bool mayConvert = name.rfind("maybe-", 0) == 0;
        const auto before = test::snapshotOf(file);
        for (const ConvertOption& option : ConvertEngine::options(file)) {
            const std::string what = name + " to " + option.id;
            // timeout ends a hang with status 124; the bound is generous for a slow CI machine.
            const auto run = runProgram(
                "/usr/bin/timeout", {std::to_string(test::scaledSeconds(120)), KELVO_CONVERT_BINARY,
                                     "--convert-test", file.string(), option.id});
            const auto printed = lines(run.standardOutput);
            EXPECT_EQ(run.standardError, "") << what;
            if (mayConvert && run.exitStatus == 0) {
                ASSERT_EQ(printed.size(), 1u) << what << ": " << run.standardOutput;
                ASSERT_EQ(printed[0].rfind("made: ", 0), 0u) << what;
                EXPECT_TRUE(std::filesystem::exists(madePath(printed[0]))) << what;
                std::filesystem::remove_all(madePath(printed[0]));
            } else {
                EXPECT_EQ(run.exitStatus, 1) << what << ": " << run.standardOutput;
                ASSERT_EQ(printed.size(), 1u) << what << ": " << run.standardOutput;
                EXPECT_EQ(printed[0].rfind("FAILED: ", 0), 0u) << what << ": " << printed[0];
                // The sentence may name the file; only the rest of it is looked at.
                std::string sentence = printed[0];
                const std::string stem = file.stem().string();
                for (auto at = sentence.find(stem); at != std::string::npos;
                     at = sentence.find(stem)) {
                    sentence.erase(at, stem.size());
                }
                for (const auto& word : jargon) {
                    EXPECT_EQ(sentence.find(word), std::string::npos) << what << ": " << printed[0];
                }
            }
            EXPECT_TRUE(test::snapshotOf(file) == before) << what << " changed its source";
            EXPECT_EQ(folder_.names(), sources) << what << " left something behind";
            // Clear what was left, so that one fault is reported once, not by every later run.
            for (const std::string& left : folder_.names()) {
                if (sources.count(left) == 0) {
                    std::filesystem::remove_all(folder_.path() / left);
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

std::string kindName(const ::testing::TestParamInfo<FileKind>& info) {
    const std::vector<std::string> names = {"image", "pdf", "document", "video", "audio"};
    return names.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileFiles,
                         ::testing::Values(FileKind::image, FileKind::pdf, FileKind::document,
                                           FileKind::video, FileKind::audio),
                         kindName);

}  // namespace
}  // namespace kelvo
