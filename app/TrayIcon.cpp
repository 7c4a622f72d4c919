#include "TrayIcon.h"

namespace kelvo {

namespace {

constexpr const char* colourIcon = ":/icons/kelvo-convert.svg";
constexpr const char* lightIcon = ":/icons/kelvo-convert-symbolic.svg";
/// Below this lightness (0 to 255) a panel counts as dark.
constexpr int darkLightness = 96;

}  // namespace

QIcon trayIcon(const QPalette& palette) {
    const bool dark = palette.color(QPalette::Window).lightness() < darkLightness;
    return QIcon(dark ? lightIcon : colourIcon);
}

}  // namespace kelvo
