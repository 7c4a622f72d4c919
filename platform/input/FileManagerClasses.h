#pragma once

#include <string_view>

namespace kelvo {

/// True for the window class (either part of WM_CLASS, any case) of a known file manager:
/// the only windows whose selection is read, and the only ones a copy keystroke is sent to.
bool isFileManagerClass(std::string_view windowClass);

}  // namespace kelvo
