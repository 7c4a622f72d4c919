#include "EncoderThreads.h"

namespace kelvo {

int x264Threads(unsigned budget, unsigned cores) {
    // x264 picks 3/2 threads a core when asked for none: frame threads wait on each other's
    // rows, so a thread a core leaves some of them idle.
    const unsigned ownChoice = cores * 3 / 2;
    return budget != 0 && budget < ownChoice ? static_cast<int>(budget) : 0;
}

}  // namespace kelvo
