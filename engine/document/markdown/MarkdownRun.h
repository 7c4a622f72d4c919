#pragma once

// The run structure a Markdown parse yields: text with the nested blocks around it, innermost
// first, its inline traits and its link.

#include <span>
#include <string_view>

namespace kelvo {

/// The kinds of block a run can lie in.
enum class BlockKind {
    paragraph,
    header,
    orderedList,
    unorderedList,
    listItem,
    codeBlock,
    blockQuote,
    thematicBreak,
    table,
    tableHeaderRow,
    tableRow,
    tableCell,
    htmlBlock,
};

/// One enclosing block of a run.
struct BlockComponent {
    BlockKind kind;
    long identity;  ///< the same for every run of one block, different between blocks
    /// The level of a header, the ordinal of a list item, the column count of a table, the
    /// index of a table row or of a cell's column.
    int value = 0;
    /// How a table cell's column is aligned: 'l', 'c', 'r', or 0 when the table does not say.
    char alignment = 0;
    int rows = 0;  ///< the row count of a table, its header row included
};

/// Inline traits of a run, as bits.
namespace InlineIntent {
inline constexpr unsigned emphasized = 1;
inline constexpr unsigned stronglyEmphasized = 2;
inline constexpr unsigned code = 4;
inline constexpr unsigned strikethrough = 32;
}  // namespace InlineIntent

/// One text run. Its views are valid only while the walker's visit call lasts. Every table
/// cell and thematic break begins with a run of its own, without characters when it has none,
/// so that empty cells and rules are seen too.
struct MarkdownRun {
    std::string_view characters;                 ///< UTF-8
    std::span<const BlockComponent> components;  ///< innermost first
    unsigned inlineIntent = 0;
    std::string_view link;   ///< empty when no link covers the run
    std::string_view image;  ///< the address of the picture the run stands for, its
                             ///< characters the picture's description; empty for text
};

}  // namespace kelvo
