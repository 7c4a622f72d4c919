/*
 * Asks the X display questions over connections that last for one call, and computes Qt's scale
 * factor. xftDpi only fetches the resource text; xftDpiIn does the parsing without needing a
 * display.
 */
#include "XDisplay.h"

#include "engine/core/FreeWith.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <X11/Xlib.h>

namespace kelvo {

namespace {

// The resolution at which Qt and the desktops draw at scale 1.
constexpr double unscaledDpi = 96;

}  // namespace

bool xDisplayReachable() {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    return display != nullptr;
}

std::optional<double> xftDpiIn(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    const std::string name = "Xft.dpi:";
    while (std::getline(lines, line)) {
        // Searching backwards from position 0 can match only at the line's start.
        if (line.rfind(name, 0) != 0) {
            continue;
        }
        const std::size_t start = line.find_first_not_of(" \t", name.size());
        if (start == std::string::npos) {
            return std::nullopt;
        }
        double dpi = 0;
        const auto [end, error] =
            std::from_chars(line.data() + start, line.data() + line.size(), dpi);
        if (error != std::errc() || dpi <= 0) {
            return std::nullopt;
        }
        return dpi;
    }
    return std::nullopt;
}

std::optional<double> xftDpi() {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (display == nullptr) {
        return std::nullopt;
    }
    // Owned by the display; freed with it.
    const char* resources = XResourceManagerString(display.get());
    return resources == nullptr ? std::nullopt : xftDpiIn(resources);
}

double singleScaleFactor(double requested, std::optional<double> dpi) {
    const double fromDpi = dpi ? *dpi / unscaledDpi : 1;
    if (requested <= 1 || fromDpi <= 1) {
        return requested;
    }
    // Qt multiplies by fromDpi again, so it is divided out here. A requested 2 at 144 dpi gives 2
    // / 1.5 = 1.33, drawn at 2; a requested 1.5 at 192 dpi gives 2 / 2 = 1, also drawn at 2.
    return std::max(requested, fromDpi) / fromDpi;
}

}  // namespace kelvo
