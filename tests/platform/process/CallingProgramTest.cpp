// Which program asked: /proc/PID/stat read, the parent chain walked past go-betweens, and the
// file manager whose script variables are set.

#include <gtest/gtest.h>

#include <map>

#include "platform/process/CallingProgram.h"

namespace kelvo {
namespace {

// A case without a name is a text that must be refused; its parent is then not compared.
struct StatCase {
    std::string text;
    std::optional<std::string> name;
    int parent = 0;
};

class ProcStat : public ::testing::TestWithParam<StatCase> {};

TEST_P(ProcStat, GivesNameAndParent) {
    const auto entry = parseProcStat(GetParam().text);
    // Stops here when only one side has a value, so the name below is dereferenced only when both
    // do.
    ASSERT_EQ(entry.has_value(), GetParam().name.has_value()) << GetParam().text;
    if (entry) {
        EXPECT_EQ(entry->name, *GetParam().name);
        EXPECT_EQ(entry->parent, GetParam().parent);
    }
}

// In the second row the name runs to the last closing parenthesis, and 76, the field after the
// state R, is the parent. Cutting at the first one would give "Web (Content". The three refused
// rows are an empty text, a name that is never closed, and a line that ends before the parent.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProcStat,
    ::testing::Values(StatCase{"4242 (nautilus) S 1200 4242 4242 0 -1", "nautilus", 1200},
                      // A name may hold blanks and parentheses itself.
                      StatCase{"77 (Web (Content) x) R 76 77", "Web (Content) x", 76},
                      StatCase{"", std::nullopt}, StatCase{"12 (sh S 3", std::nullopt},
                      StatCase{"12 (sh) S", std::nullopt}));

// A file manager that handed over /home/u/a.png, showing /home/u.
FileManagerSource showing(const char* name, int pid) {
    return FileManagerSource{name, pid, {"/home/u"}};
}

// The walk begins at `start` itself, not at its parent: starting at 50 must give dolphin 50.
struct CallerCase {
    const char* what;
    int start;
    std::optional<FileManagerSource> expected;
};

// A process table: 40 nautilus runs 41 sh (a script), which runs 42 kelvo-convert; 50 dolphin
// runs 51 kelvo-convert directly; 60 kelvo-convert was started by init; 70's parent is gone.
const std::map<int, ProcessEntry> processes = {
    {40, {"nautilus", 1}},       {41, {"sh", 40}},
    {42, {"kelvo-convert", 41}}, {50, {"dolphin", 30}},
    {51, {"kelvo-convert", 50}}, {60, {"kelvo-convert", 1}},
    {70, {"kelvo-convert", 69}}};

class Caller : public ::testing::TestWithParam<CallerCase> {};

TEST_P(Caller, IsTheFirstProgramThatIsNotAGoBetween) {
    // Stands in for /proc: a process that is not in the table has no entry, as one that has ended.
    const auto lookup = [](int pid) -> std::optional<ProcessEntry> {
        const auto found = processes.find(pid);
        return found == processes.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(callingProgram(GetParam().start, {"/home/u/a.png"}, lookup), GetParam().expected)
        << GetParam().what;
}

// From 42 the walk passes kelvo-convert and then sh 41, and ends at nautilus 40, whose own process
// id goes into the result. From 60 it comes to 1 and from 70 to 69; neither is in the table, so
// there is no caller to name.
INSTANTIATE_TEST_SUITE_P(
    Chains, Caller,
    ::testing::Values(CallerCase{"through a script", 42, showing("nautilus", 40)},
                      CallerCase{"from the shell itself", 41, showing("nautilus", 40)},
                      CallerCase{"directly", 51, showing("dolphin", 50)},
                      CallerCase{"the file manager itself", 50, showing("dolphin", 50)},
                      CallerCase{"up to init", 60, std::nullopt},
                      CallerCase{"a parent gone", 70, std::nullopt}));

struct RunnerCase {
    const char* variable;  ///< the one variable set, or none
    std::optional<std::string> expected;
};

class Runner : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(Runner, IsTheFileManagerWhoseScriptVariablesAreSet) {
    const RunnerCase& c = GetParam();
    const auto environment = [&](const char* name) -> std::optional<std::string> {
        // The null check comes first, since comparing a string_view with a null pointer is
        // undefined.
        if (c.variable && std::string_view(name) == c.variable) {
            // One text serves for every variable, the URI ones too: the cases differ only in the
            // name that is set.
            return "/home/u/a.png\n";
        }
        return std::nullopt;
    };
    EXPECT_EQ(scriptRunner(environment), c.expected) << (c.variable ? c.variable : "none");
}

// Either of two variables is enough for Nautilus. The Dolphin row is shaped like the others but
// names no known runner, so a variable with _SCRIPT_ in its name must not be enough.
INSTANTIATE_TEST_SUITE_P(Variables, Runner,
                         ::testing::Values(RunnerCase{"NAUTILUS_SCRIPT_SELECTED_FILE_PATHS",
                                                      "nautilus"},
                                           RunnerCase{"NAUTILUS_SCRIPT_CURRENT_URI", "nautilus"},
                                           RunnerCase{"CAJA_SCRIPT_SELECTED_FILE_PATHS", "caja"},
                                           RunnerCase{"NEMO_SCRIPT_CURRENT_URI", "nemo"},
                                           RunnerCase{"DOLPHIN_SCRIPT_PATHS", std::nullopt},
                                           RunnerCase{nullptr, std::nullopt}));

}  // namespace
}  // namespace kelvo
