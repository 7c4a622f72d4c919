#pragma once

#include <cstdint>

namespace kelvo {

/// What one conversion takes of the machine while it runs: the threads it keeps busy and the
/// memory it may hold at its peak, as far as can be told before it starts.
struct BatchWeight {
    unsigned threads = 1;
    std::uint64_t memory = 0;
};

/// The machine a batch shares out: the cores this process may run on and the memory budget.
struct BatchCapacity {
    unsigned cores = 1;
    std::uint64_t memory = 0;

    /// This process's: its CPU affinity and the engine's memory budget.
    static BatchCapacity ofThisProcess();
};

}  // namespace kelvo
