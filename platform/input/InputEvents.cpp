#include "InputEvents.h"

namespace kelvo {

InputEvents& InputEvents::shared() {
    // Until the X input watcher exists, nothing is watched.
    static InputEvents events;
    return events;
}

}  // namespace kelvo
