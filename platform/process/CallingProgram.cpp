#include "CallingProgram.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace kelvo {

namespace {

// Programs that stand between a file manager and us without being the one that asked.
constexpr std::array<std::string_view, 9> goBetweens = {
    "kelvo-convert", "sh", "bash", "dash", "zsh", "fish", "ksh", "env", "xdg-open"};

// The variables each file manager sets for the scripts it runs, and its program name.
struct ScriptVariables {
    const char* runner;
    std::array<const char*, 2> variables;
};
constexpr std::array<ScriptVariables, 3> scriptVariables = {{
    {"nautilus", {"NAUTILUS_SCRIPT_SELECTED_FILE_PATHS", "NAUTILUS_SCRIPT_CURRENT_URI"}},
    {"caja", {"CAJA_SCRIPT_SELECTED_FILE_PATHS", "CAJA_SCRIPT_CURRENT_URI"}},
    {"nemo", {"NEMO_SCRIPT_SELECTED_FILE_PATHS", "NEMO_SCRIPT_CURRENT_URI"}},
}};

// A chain longer than this is not a launcher's.
constexpr int deepestWalk = 16;

}  // namespace

std::optional<ProcessEntry> parseProcStat(const std::string& text) {
    // "PID (NAME) STATE PPID ...": the name may itself hold blanks and parentheses, so it ends
    // at the last closing parenthesis.
    const auto open = text.find('(');
    const auto close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return std::nullopt;
    }
    std::istringstream rest(text.substr(close + 1));
    std::string state;
    int parent = -1;
    if (!(rest >> state >> parent) || parent < 0) {
        return std::nullopt;
    }
    return ProcessEntry{text.substr(open + 1, close - open - 1), parent};
}

std::optional<ProcessEntry> procEntry(int processId) {
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    return parseProcStat(text);
}

std::optional<FileManagerSource> callingProgram(int processId,
                                                const std::vector<std::filesystem::path>& files,
                                                const ProcessLookup& lookup) {
    for (int step = 0; step < deepestWalk && processId > 1; ++step) {
        const std::optional<ProcessEntry> entry = lookup(processId);
        if (!entry) {
            return std::nullopt;
        }
        if (std::find(goBetweens.begin(), goBetweens.end(), entry->name) == goBetweens.end()) {
            return FileManagerSource::holding(entry->name, processId, files);
        }
        processId = entry->parent;
    }
    return std::nullopt;
}

std::optional<std::string> scriptRunner(const EnvironmentLookup& environment) {
    for (const ScriptVariables& entry : scriptVariables) {
        for (const char* variable : entry.variables) {
            if (environment(variable)) {
                return entry.runner;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace kelvo
