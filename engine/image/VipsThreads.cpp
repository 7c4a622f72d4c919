/*
 * Counts the live shares under one mutex and resets libvips's process-wide concurrency whenever a
 * share begins or ends.
 */
#include "VipsThreads.h"

#include <vips/vips8>

#include <algorithm>
#include <mutex>
#include <thread>

#include "VipsStartup.h"

namespace kelvo {

namespace {

std::mutex sharing;
int running = 0;

void shareOut() {
    vips_concurrency_set(vipsThreadsEach(std::thread::hardware_concurrency(), running));
}

}  // namespace

int vipsThreadsEach(unsigned cores, int running) {
    // With 8 cores and 3 running, 8 / 3 gives 2; an unknown core count (0) still gives 1.
    return std::max(1, static_cast<int>(cores) / std::max(running, 1));
}

VipsThreadShare::VipsThreadShare() {
    ConvertEngine::startVips();
    const std::scoped_lock lock(sharing);
    ++running;
    shareOut();
}

VipsThreadShare::~VipsThreadShare() {
    const std::scoped_lock lock(sharing);
    --running;
    shareOut();
}

}  // namespace kelvo
