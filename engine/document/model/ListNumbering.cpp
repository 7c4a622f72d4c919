/*
 * Counts list items and builds the marker printed before each. A reader passes an item's level to
 * ListCounters::count, which advances the counter kept under the list's key and fills in the
 * level's text, or maps a bullet to Unicode. ListMarkers::mark then stores the result on the
 * paragraph's block format. Items must be counted in document order, because each count depends on
 * those before it.
 */
#include "ListNumbering.h"

#include <algorithm>
#include <utility>

#include "ListMarkers.h"

namespace kelvo {

namespace {

// What symbol fonts draw at the codes word processors use for bullets.
constexpr std::pair<char16_t, char16_t> symbolFont[] = {
    {0xB7, u'•'}, {0xA7, u'♣'}, {0xA8, u'♦'}, {0xA9, u'♥'}, {0xAA, u'♠'},
    {0xAE, u'→'}, {0xDE, u'⇒'}, {0xE0, u'◊'}, {0x2D, u'−'}, {0xB0, u'°'},
    {0xD7, u'⋅'}, {0xB4, u'×'}, {0x2A, u'∗'}, {0xA5, u'∞'}};
constexpr std::pair<char16_t, char16_t> wingdingsFont[] = {
    {0x6C, u'●'}, {0x6E, u'■'}, {0x6F, u'□'}, {0x71, u'❑'}, {0x75, u'◆'},
    {0x76, u'❖'}, {0xA7, u'▪'}, {0xA8, u'◻'}, {0xA1, u'○'}, {0xA4, u'◉'},
    {0xD8, u'➢'}, {0xE8, u'➔'}, {0xFC, u'✔'}, {0xFB, u'✘'}, {0xFD, u'☒'},
    {0xFE, u'☑'}, {0x4A, u'☺'}, {0x46, u'☞'}, {0x77, u'⬥'}};
constexpr char16_t privateUseBase = 0xF000;  // where Word puts a symbol font's codes

template <std::size_t size>
std::optional<char16_t> lookUp(const std::pair<char16_t, char16_t> (&table)[size], char16_t code) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [code](const auto& entry) { return entry.first == code; });
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

// Legal numbering overrides the format, even "none". Otherwise decimalZero pads to two digits, so
// 7 becomes "07" and 12 stays "12", while "none" and "bullet" add nothing to the marker.
QString numberOf(int number, const ListLevel& level, bool legal) {
    if (legal) {
        return QString::number(number);
    }
    if (level.format == u"decimalZero") {
        return QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
    }
    if (level.format == u"none" || level.format == u"bullet") {
        return {};
    }
    return ListMarkers::numberText(number, level.format);
}

}  // namespace

QString ListMarkers::unicodeBullet(const QString& text, const QString& family) {
    const QString face = family.toLower();
    // A prefix match, so numbered variants of the family share this one table; Symbol must match
    // exactly.
    const bool wingdings = face.startsWith(u"wingdings");
    const bool symbol = face == u"symbol";
    QString shown;
    for (const QChar character : text) {
        char16_t code = character.unicode();
        // 0xF0B7 is reduced to 0xB7, which the Symbol table shows as a round bullet.
        const bool privateUse = code > privateUseBase && code <= privateUseBase + 0xFF;
        if (privateUse) {
            code -= privateUseBase;
        } else if (!wingdings && !symbol) {
            shown += character;
            continue;
        }
        // A private-use code in no symbol font is most often Symbol's bullet.
        const std::optional<char16_t> unicode =
            wingdings ? lookUp(wingdingsFont, code) : lookUp(symbolFont, code);
        shown += QChar(unicode.value_or(u'•'));
    }
    return shown;
}

void ListMarkers::mark(QTextBlockFormat& format, const CountedItem& item, const ListLevel& level) {
    format.setProperty(markerText, item.marker);
    format.setProperty(markerNumber, item.number);
    // Left unset when empty, so a family already on the format stays there.
    if (!level.family.isEmpty()) {
        format.setProperty(markerFamily, level.family);
    }
    format.setProperty(markerGap, static_cast<int>(level.gap));
    format.setProperty(markerLeft, level.leftIndent);
    format.setProperty(markerHanging, level.hanging);
}

CountedItem ListCounters::count(const QString& key, const ListDefinition& definition, int level,
                                std::optional<int> restartAt) {
    // Keeps the level inside the fixed arrays: a level of 12 counts as 8, the deepest.
    level = std::clamp(level, 0, listLevels - 1);
    Counter& counter = counters_[key];
    // A restart value is used as it stands, and so is the start value of a level's first item;
    // only later items add one.
    if (restartAt) {
        counter.values[level] = *restartAt;
    } else if (counter.started[level]) {
        ++counter.values[level];
    } else {
        counter.values[level] = definition[level].start;
    }
    counter.started[level] = true;
    // After items 1, 1.1 and 1.2, a new outer item 2 clears the inner level, so the next inner
    // item is 2.1 and not 2.3.
    for (int deeper = level + 1; deeper < listLevels; ++deeper) {
        counter.started[deeper] = false;
    }
    const ListLevel& own = definition[level];
    // Bullets advance the counter too, so the returned number is the item's position even though
    // the marker doesn't show it.
    if (own.format == u"bullet") {
        return {ListMarkers::unicodeBullet(own.text, own.family), counter.values[level]};
    }
    // "%1.%2." shows every outer level's number, each in its own level's format.
    QString marker;
    for (qsizetype at = 0; at < own.text.size(); ++at) {
        const QChar character = own.text[at];
        // A percent sign not followed by a digit from 1 to 9, or standing last, is copied as
        // ordinary text.
        const int placeholder = at + 1 < own.text.size() ? own.text[at + 1].digitValue() : -1;
        if (character != u'%' || placeholder < 1 || placeholder > listLevels) {
            marker += character;
            continue;
        }
        ++at;
        const int shown = placeholder - 1;
        // A deeper level has no number yet at this item, so its placeholder vanishes.
        if (shown > level) {
            continue;
        }
        // An outer level that no item has reached shows its start value without being marked as
        // started, so its first real item still gets that value.
        const int number = counter.started[shown] ? counter.values[shown] : definition[shown].start;
        // Legal numbering changes only the outer numbers: under an upperRoman 2, "%1.%2" gives
        // "2.1" instead of "II.1", and the item's own number keeps its format.
        marker += numberOf(number, definition[shown], own.legal && shown < level);
    }
    return {marker, counter.values[level]};
}

}  // namespace kelvo
