/*
 * Builds a batch's capacity from what usableCores and memoryBudget return when called.
 */
#include "engine/core/BatchWeight.h"
#include "engine/core/RunControl.h"
#include "engine/image/ImageLimits.h"

namespace kelvo {

BatchCapacity BatchCapacity::ofThisProcess() {
    return {usableCores(), memoryBudget()};
}

}  // namespace kelvo
