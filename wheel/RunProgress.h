#pragma once

namespace kelvo {

/// How far a run over several files has come: the file being converted (1-based) of all.
struct RunProgress {
    int current = 0;
    int total = 0;
    bool operator==(const RunProgress&) const = default;
};

}  // namespace kelvo
