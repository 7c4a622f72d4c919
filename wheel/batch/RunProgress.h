#pragma once

namespace kelvo {

/// How far a run has come: the files finished of all, and the fraction done over all files
/// (finished ones and the part of those running), 0 to 1. Total is 0 outside a run.
struct RunProgress {
    int done = 0;
    int total = 0;
    double fraction = 0;
    bool operator==(const RunProgress&) const = default;
};

}  // namespace kelvo
