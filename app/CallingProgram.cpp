#include "CallingProgram.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace kelvo {

namespace {

// Programs that stand between a file manager and us without being the one that asked.
constexpr std::array<std::string_view, 9> goBetweens = {
    "kelvo-convert", "sh", "bash", "dash", "zsh", "fish", "ksh", "env", "xdg-open"};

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

}  // namespace kelvo
