#pragma once

// Word's legacy form fields (w:ffData of a field's start) as the text they show: a check box
// as its box, ticked or not, a drop-down as its chosen entry. Their fields hold no result of
// their own; Word draws them.

#include <QString>
#include <optional>

#include "engine/document/io/SafeXmlReader.h"

namespace kelvo::DocxFormFields {

inline constexpr char16_t checkedBox = u'\u2612';    // ☒
inline constexpr char16_t uncheckedBox = u'\u2610';  // ☐

/// Reads the w:fldChar the reader stands on to its end: what its form field shows, or
/// nothing when it is none of the two (a text field shows its result runs).
std::optional<QString> shownOf(SafeXmlReader& reader);

}  // namespace kelvo::DocxFormFields
