#pragma once

// Lists numbered by their definitions, as word processors count them: the number format and
// text of every level ("%1.%2."), start values, restarts and continuation. Readers count
// their items here and keep the printed marker on the paragraph's block format, where the
// printer draws it as text; the paragraph stays in its QTextList for the writers.

#include <QString>
#include <QTextBlockFormat>
#include <array>
#include <map>
#include <optional>

namespace kelvo {

/// What stands between a list item's marker and its text.
enum class MarkerGap { tab, space, nothing };

/// One level of a list definition.
struct ListLevel {
    /// "decimal", "lowerLetter", "upperLetter", "lowerRoman", "upperRoman",
    /// "decimalZero", "bullet" or "none" (the OpenDocument "1", "a", "A", "i", "I" too).
    QString format = QStringLiteral("decimal");
    /// The marker: "%1." style placeholders for the levels' numbers (1 for the outermost),
    /// or the bullet's characters.
    QString text = QStringLiteral("%1.");
    int start = 1;
    /// Every level's number in decimal ("1.1" under an "I." level).
    bool legal = false;
    /// The marker's font family (a symbol font's bullet is mapped to Unicode by markerText).
    QString family;
    MarkerGap gap = MarkerGap::tab;
    double leftIndent = 0;  ///< of the text, CSS pixels
    double hanging = 0;     ///< how far the marker starts left of the text, CSS pixels
};

inline constexpr int listLevels = 9;
using ListDefinition = std::array<ListLevel, listLevels>;

/// A counted list item: the marker as printed and the number of its own level.
struct CountedItem {
    QString marker;
    int number = 0;
};

/// The counters of a document's lists, keyed by whatever shares one count (a Word
/// abstract numbering, an RTF list, an OpenDocument list chain).
class ListCounters {
  public:
    /// Counts an item at `level` of `definition` under `key` and returns its marker; the
    /// levels below restart. `restartAt` starts this level again at that value first.
    CountedItem count(const QString& key, const ListDefinition& definition, int level,
                      std::optional<int> restartAt = std::nullopt);
    /// Starts every level of `key` again, as a new list of the same definition does.
    void restart(const QString& key) { counters_.erase(key); }

  private:
    struct Counter {
        std::array<int, listLevels> values{};
        std::array<bool, listLevels> started{};
    };
    std::map<QString, Counter> counters_;
};

namespace ListMarkers {

/// Block-format properties of a list item whose marker is printed as text.
inline constexpr int markerText = QTextFormat::UserProperty + 0x4C01;     ///< QString
inline constexpr int markerFamily = QTextFormat::UserProperty + 0x4C02;   ///< QString
inline constexpr int markerGap = QTextFormat::UserProperty + 0x4C03;      ///< int, MarkerGap
inline constexpr int markerLeft = QTextFormat::UserProperty + 0x4C04;     ///< text's indent, px
inline constexpr int markerHanging = QTextFormat::UserProperty + 0x4C05;  ///< px
inline constexpr int markerNumber = QTextFormat::UserProperty + 0x4C06;   ///< int, own level's

/// A bullet's characters in a symbol font (Symbol, Wingdings, or private-use characters
/// meant for one) as the Unicode characters they show; others unchanged.
QString unicodeBullet(const QString& text, const QString& family);

/// Keeps `item`'s marker and number and `level`'s indents and gap on `format`.
void mark(QTextBlockFormat& format, const CountedItem& item, const ListLevel& level);

/// The printed marker `format` keeps, empty when it keeps none.
inline QString markerOf(const QTextBlockFormat& format) {
    return format.stringProperty(markerText);
}

}  // namespace ListMarkers

}  // namespace kelvo
