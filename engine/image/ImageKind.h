#pragma once

#include "engine/core/KindEntry.h"

namespace kelvo {

/// The image kind: its extensions, choices, weight, look and converter.
const KindEntry& imageKind();

}  // namespace kelvo
