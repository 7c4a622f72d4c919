#include "WheelBackdrop.h"

namespace kelvo {

namespace {
constexpr double overBlur = 0.55;
// Dark enough that text and icons behind the wheel stay below the labels' contrast.
constexpr double overClearGlass = 0.92;
}  // namespace

WheelBackdrop WheelBackdrop::forDesktop(bool compositor, bool blurOffered) {
    if (!compositor) {
        return {.alpha = 1, .blur = false, .roundMask = true};
    }
    if (blurOffered) {
        return {.alpha = overBlur, .blur = true, .roundMask = false};
    }
    return {.alpha = overClearGlass, .blur = false, .roundMask = false};
}

}  // namespace kelvo
