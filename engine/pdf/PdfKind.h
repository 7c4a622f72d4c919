#pragma once

#include "engine/core/KindEntry.h"

namespace kelvo {

/// The pdf kind: its extensions, choices, weight, look and converter.
const KindEntry& pdfKind();

}  // namespace kelvo
