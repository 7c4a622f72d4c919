#pragma once

#include "engine/core/KindEntry.h"

namespace kelvo {

/// The audio kind: its extensions, choices, weight, look and converter.
const KindEntry& audioKind();

}  // namespace kelvo
