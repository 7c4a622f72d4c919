#pragma once

// A font's ToUnicode map, as QPdfWriter writes it: which characters each glyph of the
// embedded subset stands for.

#include <QString>
#include <map>
#include <string>
#include <string_view>

namespace kelvo {

class ToUnicodeMap {
  public:
    /// The map of a ToUnicode CMap's text; its "bfrange" and "bfchar" entries are read.
    static ToUnicodeMap parse(std::string_view cmap);

    /// What glyph `code` stands for; empty when nothing (Qt maps a glyph it cannot trace
    /// back to a character, the missing-glyph box among them, to U+0000).
    QString textOf(unsigned code) const;

    /// Whether any glyph stands for a letter of a right-to-left script.
    bool hasRightToLeft() const;

    /// Glyphs mapped to presentation forms (the joined shapes of Arabic letters, Hebrew
    /// letters with points) are mapped to the letters they show: a search for a word then
    /// finds it. A ligature of a right-to-left script gets its letters in drawing order,
    /// since reading tools turn a right-to-left run's characters around. Returns whether
    /// anything changed.
    bool toBaseLetters();

    /// Maps glyph `code` to `text` where it is not mapped yet; whether it was.
    bool fill(unsigned code, const QString& text);

    /// The CMap text of the map.
    std::string write() const;

  private:
    std::map<unsigned, QString> texts_;
};

/// Whether `unit` is a letter of a right-to-left script (Hebrew, Arabic, Syriac, Thaana,
/// N'Ko and their presentation forms).
bool isRightToLeft(QChar unit);

}  // namespace kelvo
