#pragma once

#include <QString>
#include <string_view>

namespace kelvo {

/// The Material Icons font, which draws each symbol from its ligature name.
inline constexpr const char* symbolFontFamily = "Material Icons";

/// The Material Icons name for a symbol name of the options ("rotate.right" gives
/// "rotate_right"); empty for a name the table does not know.
QString materialIconName(std::string_view symbol);

}  // namespace kelvo
