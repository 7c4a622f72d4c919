#pragma once

#include "engine/core/KindEntry.h"

namespace kelvo {

/// The document kind: its extensions, choices, weight, look and converter.
const KindEntry& documentKind();

}  // namespace kelvo
