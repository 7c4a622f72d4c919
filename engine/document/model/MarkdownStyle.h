#pragma once

// The look of rendered Markdown, in points and literal text. HTML without sizes of its own
// is set in its body size, and plain text writes list items with its bullet.

#include <string_view>

namespace kelvo::MarkdownStyle {

inline constexpr double bodySize = 12;
inline constexpr double prefixSize = 12;
/// Code is set one point smaller than the text around it.
inline constexpr double codeShrink = 1;

/// Table cells: the space inside their borders, and the colour of the borders.
inline constexpr double cellPadding = 4;
inline constexpr unsigned tableRuleGrey = 0x999999;

/// Heading level 1, 2, 3, then every deeper level.
inline constexpr double headingSizes[] = {24, 19, 16, 13};

inline constexpr std::u16string_view bullet = u"\u2022  ";
inline constexpr std::u16string_view numberSeparator = u". ";
inline constexpr std::u16string_view quoteIndent = u"  ";
inline constexpr std::u16string_view blockBreak = u"\n\n";
inline constexpr std::u16string_view codeBlockBreak = u"\n";

inline double headingSize(int level) {
    return level >= 1 && level <= 3 ? headingSizes[level - 1] : headingSizes[3];
}

}  // namespace kelvo::MarkdownStyle
