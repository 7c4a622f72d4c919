#pragma once

// The list definitions of a legacy Word document, and the visible numbers and bullets of its
// list paragraphs.

#include <QString>
#include <QTextListFormat>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "DocBytes.h"

namespace kelvo::word {

class Lists {
  public:
    /// Reads the list definitions (PlfLst and the levels after it) and the list format
    /// overrides (PlfLfo) from the table stream.
    void load(const Bytes& table, uint32_t fcLists, uint32_t lcbLists, uint32_t fcOverrides,
              uint32_t lcbOverrides);

    /// The marker ("• ", "2.a ") of the next paragraph of list `override` (1-based) at
    /// `level`, counting it; empty for a paragraph in no known list.
    QString nextMarker(int override, int level);

    /// The list id of `override` and the format of its `level` as Qt numbers lists (a
    /// bullet, or the level's own number between a prefix and a suffix); nullopt for a
    /// paragraph in no known list or whose marker names other levels' numbers too.
    std::optional<std::pair<uint32_t, QTextListFormat>> listFormat(int override, int level) const;

  private:
    struct Level {
        int start = 1;
        int format = 0;       // nfc: 0 decimal, 1 I, 2 i, 3 A, 4 a, 23 bullet, 255 none
        std::u16string text;  // characters below 9 stand for the numbers of those levels
    };
    std::map<uint32_t, std::vector<Level>> levels_;  // by list id
    std::vector<uint32_t> overrides_;                // list id of each override
    std::map<uint32_t, std::vector<int>> counters_;
};

}  // namespace kelvo::word
