#include "ConvertWheel.h"

namespace kelvo {

ConvertWheel& ConvertWheel::shared() {
    static ConvertWheel wheel;
    return wheel;
}

void ConvertWheel::summon(bool) {}

bool ConvertWheel::panelVisible() const { return false; }

}  // namespace kelvo
