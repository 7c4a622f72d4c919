#pragma once

#include "engine/core/KindEntry.h"

namespace kelvo {

/// The video kind: its extensions, choices, weight, look and converter.
const KindEntry& videoKind();

}  // namespace kelvo
