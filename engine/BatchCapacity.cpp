#include <sched.h>

#include <algorithm>
#include <thread>

#include "engine/core/BatchWeight.h"
#include "engine/image/ImageLimits.h"

namespace kelvo {

BatchCapacity BatchCapacity::ofThisProcess() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    unsigned cores = 0;
    if (::sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        cores = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    if (cores == 0) {
        cores = std::max(1u, std::thread::hardware_concurrency());
    }
    return {cores, memoryBudget()};
}

}  // namespace kelvo
