#pragma once

// The formatting of a legacy Word document's text: property modifiers (sprms) and the
// character and paragraph property pages that tie them to stretches of the WordDocument stream.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QColor>
#include <Qt>

#include "DocBytes.h"
#include "engine/document/model/RunLook.h"

namespace kelvo::word {

/// Character properties stated for the text between two file offsets.
struct CharRun {
    uint32_t start = 0;
    uint32_t end = 0;
    RunLook look;
    std::optional<int> font;
    std::optional<int> charStyle;
    bool deleted = false;
    std::optional<uint32_t> pictureAt;  ///< a picture's header in the Data stream
    bool fieldData = false;             ///< the Data stream holds a form field's, not a picture
};

/// One cell of a table row as the row's table definition states it.
struct RowCell {
    int16_t left = 0;  ///< edges in twips
    int16_t right = 0;
    bool mergedIntoLeft = false;   ///< covered by the cell before it
    bool mergedIntoAbove = false;  ///< covered by the cell above it
    bool startsVerticalMerge = false;
    std::optional<QColor> shading;
};

/// The paragraph style and list membership of the text between two file offsets.
struct ParagraphRun {
    uint32_t start = 0;
    uint32_t end = 0;
    int style = 0;
    int list = 0;  ///< 1-based list format override index, 0 for none
    int level = 0;
    bool inTable = false;
    bool rowEnd = false;  ///< the paragraph holding a table row's end mark
    int tableDepth = 1;   ///< 2 and more for tables inside cells
    bool innerRowEnd = false;
    bool pageBreakBefore = false;
    std::optional<Qt::Alignment> alignment;
    std::optional<int> left, right, firstLine, before, after;  ///< twips
    /// Line spacing: a multiple of single lines in 240ths, or at least or exactly twips.
    struct LineSpacing {
        int value;
        bool multiple;
    };
    std::optional<LineSpacing> lineSpacing;
    std::vector<RowCell> cells;  ///< on a row end: the row's cells
};

/// The run of `runs` (sorted by start) that holds file offset `fc`, or null.
template <class Run>
const Run* runAt(const std::vector<Run>& runs, uint32_t fc) {
    auto after = std::upper_bound(runs.begin(), runs.end(), fc,
                                  [](uint32_t at, const Run& run) { return at < run.start; });
    if (after == runs.begin()) {
        return nullptr;
    }
    --after;
    return fc < after->end ? &*after : nullptr;
}

/// Calls `each` with every property modifier of `grpprl` and its operand; stops at the first
/// one that does not fit.
void forEachSprm(std::string_view grpprl,
                 const std::function<void(uint16_t sprm, std::string_view operand)>& each);

/// Applies the character modifiers of `grpprl` to `run`.
void applyCharSprms(std::string_view grpprl, CharRun& run);

/// Replaces in `into` the paragraph properties (alignment, indents, spacing, list, page break)
/// that `over` states.
void overlayParagraph(ParagraphRun& into, const ParagraphRun& over);

/// Applies the paragraph and table modifiers of `grpprl` to `run`.
void applyParagraphSprms(std::string_view grpprl, ParagraphRun& run);

/// The character runs of the document, ordered by their file offset.
std::vector<CharRun> charRunsOf(const Bytes& document, const Bytes& table, uint32_t fcPlc,
                                uint32_t lcbPlc);

/// The paragraph runs of the document, ordered by their file offset.
std::vector<ParagraphRun> paragraphRunsOf(const Bytes& document, const Bytes& table, uint32_t fcPlc,
                                          uint32_t lcbPlc);

}  // namespace kelvo::word
