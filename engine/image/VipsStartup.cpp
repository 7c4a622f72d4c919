/*
 * Sets up libvips behind a once flag, so concurrent callers wait until the first one has finished
 * the settings.
 */
#include "VipsStartup.h"

#include <vips/vips8>

#include <mutex>

namespace kelvo {

void ConvertEngine::startVips() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (VIPS_INIT("kelvo-convert") != 0) {
            vips_error_clear();
        }
        vips_cache_set_max(0);
        vips_leak_set(FALSE);
    });
}

}  // namespace kelvo
