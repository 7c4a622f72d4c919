#pragma once

// The style sheet and font table of a legacy Word document.

#include <QString>
#include <optional>
#include <vector>

#include "DocBytes.h"
#include "DocFormatting.h"
#include "engine/document/model/RunLook.h"

namespace kelvo::word {

/// The font names of the font table at `fc` in the table stream, by index.
std::vector<QString> fontsOf(const Bytes& table, uint32_t fc, uint32_t lcb);

/// Each style's character properties over those of its base, and the heading level of the
/// built-in heading styles.
class StyleSheet {
  public:
    void load(const Bytes& table, uint32_t fc, uint32_t lcb);
    /// The look of style `index` with everything it is based on, families resolved; text of
    /// no style has Word's default size.
    RunLook look(int index, const std::vector<QString>& fonts) const;
    /// The paragraph properties (alignment, indents, spacing, list) of style `index` with
    /// everything it is based on.
    ParagraphRun paragraph(int index) const;
    int headingLevel(int index) const {
        return index >= 0 && index < static_cast<int>(styles_.size()) ? styles_[index].headingLevel
                                                                      : 0;
    }

  private:
    struct Style {
        int base = 0xFFF;
        int headingLevel = 0;
        CharRun properties;
        ParagraphRun paragraph;
    };
    std::vector<Style> styles_;
    std::optional<int> defaultFont_;
};

}  // namespace kelvo::word
