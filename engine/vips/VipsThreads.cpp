#include "VipsThreads.h"

#include <vips/vips8>

#include <algorithm>
#include <mutex>
#include <set>

#include "VipsStartup.h"
#include "engine/core/RunControl.h"

namespace kelvo {

namespace {

std::mutex sharing;
std::multiset<unsigned> budgets;  // one for each conversion holding a share; 0 for none

void shareOut() {
    unsigned smallest = 0;
    for (unsigned budget : budgets) {
        if (budget != 0) {
            smallest = budget;  // the set is ordered: the first nonzero one is the smallest
            break;
        }
    }
    vips_concurrency_set(
        vipsThreadsEach(usableCores(), static_cast<int>(budgets.size()), smallest));
}

}  // namespace

int vipsThreadsEach(unsigned cores, int running, unsigned smallestBudget) {
    const int share = std::max(1, static_cast<int>(cores) / std::max(running, 1));
    return smallestBudget == 0 ? share : std::min(share, static_cast<int>(smallestBudget));
}

VipsThreadShare::VipsThreadShare() : budget_(RunControl::current().threadBudget()) {
    ConvertEngine::startVips();
    const std::scoped_lock lock(sharing);
    budgets.insert(budget_);
    shareOut();
}

VipsThreadShare::~VipsThreadShare() {
    const std::scoped_lock lock(sharing);
    budgets.erase(budgets.find(budget_));
    shareOut();
}

}  // namespace kelvo
