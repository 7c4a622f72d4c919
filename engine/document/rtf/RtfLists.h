#pragma once

// The lists of an RTF document: the list table's levels, the overrides that paragraphs name
// with \ls, and the old-style paragraph numbering of \pn groups.

#include <QString>
#include <QTextListFormat>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/document/model/ListNumbering.h"

namespace kelvo {

/// One level of a list, or an old-style numbering: its number format as \levelnfc numbers it
/// (0 decimal, 1 upper roman, 2 lower roman, 3 upper letter, 4 lower letter, 23 bullet,
/// 255 none) and the text around the number, for Qt's lists; and in full, as the printed
/// copy counts it.
struct RtfListLevel {
    int numberFormat = 0;
    QString before;
    QString after = QStringLiteral(".");
    QString bullet;  ///< the bullet character, for format 23
    QString text;    ///< the level text with "%1" style placeholders
    int start = 1;   ///< \levelstartat
    bool legal = false;
    int follow = 0;  ///< \levelfollow: 0 a tab, 1 a space, 2 nothing
    std::optional<int> leftTwips, firstTwips;
    QString family;  ///< of the bullet's font
};

/// An old-style numbered paragraph: \pnlvlN, or a bullet or body level.
struct RtfOldList {
    int level = 0;
    RtfListLevel look;
};

class RtfLists {
  public:
    /// A \list group starts; the levels that follow belong to it.
    void beginList();
    /// A \listlevel group starts within the current list.
    void beginLevel();
    /// The level being read; null outside a \listlevel.
    RtfListLevel* level();
    /// Reads a \leveltext: its length character, then text with level placeholders.
    void setLevelText(const QString& text);
    void setListId(int id);
    void addOverride(int override, int listId);

    /// The look of `level` of the list that override `override` names; nothing for an unknown
    /// list or a level without numbers.
    std::optional<QTextListFormat> format(int override, int level) const;
    /// How the list that override `override` names counts: the key its items count under
    /// and its levels; nullopt for an unknown list.
    std::optional<std::pair<QString, ListDefinition>> definition(int override) const;
    /// The look of an old-style numbered paragraph.
    static std::optional<QTextListFormat> format(const RtfOldList& list);

  private:
    static std::optional<QTextListFormat> formatOf(const RtfListLevel& look, int level);

    std::map<int, std::vector<RtfListLevel>> lists_;  // by list id
    std::vector<RtfListLevel> reading_;
    bool inLevel_ = false;
    std::map<int, int> overrides_;  // \ls number -> list id
};

}  // namespace kelvo
