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
        // Decoder warnings about damaged files would only clutter standard error: a file that
        // fails becomes the user's sentence, one that decodes needs no remark.
        g_log_set_handler(
            "VIPS", static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

void ConvertEngine::settleVipsEnvironment() {
    vips_guess_prefix("kelvo-convert", "VIPSHOME");
}

}  // namespace kelvo
