/*
 * Collects list definitions while a document is read and turns them into Qt list formats or
 * ListDefinition values. For each list the order is beginList, then beginLevel and the level's
 * settings, then setListId, which stores a copy of the levels gathered. Paragraphs name an
 * override, which addOverride ties to a list id; lookups go from override to list to level and
 * give nullopt when a link is missing.
 */
#include "RtfLists.h"

#include <algorithm>

#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/QtLengths.h"

namespace kelvo {

namespace {

// Word lists have nine levels.
constexpr int maxLevels = 9;
// The most lists and overrides one document defines; the rest are read as plain paragraphs.
constexpr std::size_t maxLists = 10'000;
constexpr int bulletFormat = 23;
constexpr int noNumberFormat = 255;

QTextListFormat::Style bulletStyleOf(const QString& bullet) {
    if (bullet == u"o" || bullet == u"\u25E6" || bullet == u"\u25CB") {
        return QTextListFormat::ListCircle;
    }
    // Wingdings' square (\u00A7 in the font's own code) and the Unicode squares.
    if (bullet == u"\u00A7" || bullet == u"\uF0A7" || bullet == u"\u25AA" || bullet == u"\u25A0") {
        return QTextListFormat::ListSquare;
    }
    return QTextListFormat::ListDisc;
}

// Zero and numbers not handled here fall back to decimal.
QTextListFormat::Style numberStyleOf(int numberFormat) {
    switch (numberFormat) {
        case 1:
            return QTextListFormat::ListUpperRoman;
        case 2:
            return QTextListFormat::ListLowerRoman;
        case 3:
            return QTextListFormat::ListUpperAlpha;
        case 4:
            return QTextListFormat::ListLowerAlpha;
        default:
            return QTextListFormat::ListDecimal;
    }
}

}  // namespace

void RtfLists::beginList() {
    reading_.clear();
    inLevel_ = false;
}

void RtfLists::beginLevel() {
    if (reading_.size() < maxLevels) {
        reading_.emplace_back();
        inLevel_ = true;
    } else {
        // From the tenth level on, level() returns null, so the settings of surplus levels are
        // dropped instead of overwriting the ninth.
        inLevel_ = false;
    }
}

// Null while no level is open, so callers must check. The pointer is for the level opened last;
// ask again after beginLevel.
RtfListLevel* RtfLists::level() {
    return inLevel_ && !reading_.empty() ? &reading_.back() : nullptr;
}

// The level's number format must be set before this call, since it decides whether the text is
// read as a bullet or as a number pattern.
void RtfLists::setLevelText(const QString& text) {
    RtfListLevel* look = level();
    if (!look || text.isEmpty()) {
        return;
    }
    // The first character counts the characters after it; those below 9 stand for the
    // numbers of the levels.
    QString shown = text.mid(1, std::min<qsizetype>(text.front().unicode(), text.size() - 1));
    if (look->numberFormat == bulletFormat) {
        look->bullet = shown.trimmed();
        look->text = look->bullet;
        return;
    }
    // The units 3, "(", 0, ")" leave "(", 0, ")" in shown: the text becomes "(%1)", before "(" and
    // after ")".
    look->text.clear();
    for (const QChar character : shown) {
        // arg() replaces the "%1" inside "%%1" and leaves the first percent sign, so unit 0 gives
        // "%1" and unit 1 gives "%2".
        look->text += character.unicode() < maxLevels
                          ? QStringLiteral("%%1").arg(character.unicode() + 1)
                          : QString(character);
    }
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].unicode() < maxLevels) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    // With several level numbers, what stands between them is kept in text only: the pattern
    // "%1.%2)" gives an empty before and ")" after.
    if (first >= 0) {
        look->before = shown.left(first);
        look->after = shown.mid(last + 1);
    }
}

void RtfLists::setListId(int id) {
    // At the limit new ids are ignored, but a known id may still be redefined. A list without
    // levels is not stored.
    if (!reading_.empty() && (lists_.size() < maxLists || lists_.count(id))) {
        lists_[id] = reading_;
    }
}

void RtfLists::addOverride(int override, int listId) {
    if (overrides_.size() < maxLists || overrides_.count(override)) {
        overrides_[override] = listId;
    }
}

std::optional<QTextListFormat> RtfLists::formatOf(const RtfListLevel& look, int level) {
    if (look.numberFormat == noNumberFormat) {
        return std::nullopt;
    }
    QTextListFormat format;
    // Levels count from 0 while Qt's outermost list indent is 1.
    format.setIndent(level + 1);
    if (look.numberFormat == bulletFormat) {
        format.setStyle(bulletStyleOf(look.bullet));
        return format;
    }
    format.setStyle(numberStyleOf(look.numberFormat));
    format.setNumberPrefix(look.before.trimmed());
    format.setNumberSuffix(look.after.trimmed());
    return format;
}

std::optional<QTextListFormat> RtfLists::format(int override, int level) const {
    const auto id = overrides_.find(override);
    if (id == overrides_.end()) {
        return std::nullopt;
    }
    const auto list = lists_.find(id->second);
    if (list == lists_.end() || level < 0 ||
        static_cast<std::size_t>(level) >= list->second.size()) {
        return std::nullopt;
    }
    return formatOf(list->second[level], level);
}

std::optional<std::pair<QString, ListDefinition>> RtfLists::definition(int override) const {
    const auto id = overrides_.find(override);
    if (id == overrides_.end()) {
        return std::nullopt;
    }
    const auto list = lists_.find(id->second);
    if (list == lists_.end()) {
        return std::nullopt;
    }
    ListDefinition levels;
    // A list with fewer levels than ListDefinition holds leaves the remaining ones at their
    // defaults.
    for (std::size_t index = 0; index < levels.size() && index < list->second.size(); ++index) {
        const RtfListLevel& look = list->second[index];
        ListLevel& level = levels[index];
        static const char* const formats[] = {"decimal", "upperRoman", "lowerRoman", "upperLetter",
                                              "lowerLetter"};
        level.format = look.numberFormat == bulletFormat     ? QStringLiteral("bullet")
                       : look.numberFormat == noNumberFormat ? QStringLiteral("none")
                       : look.numberFormat >= 0 && look.numberFormat < 5
                           ? QString::fromLatin1(formats[look.numberFormat])
                           : QStringLiteral("decimal");
        // A numbered level without text shows its own number and a full stop, "%3." at index 2; a
        // bullet's empty text stays empty.
        level.text = look.text.isEmpty() && look.numberFormat != bulletFormat
                         ? QStringLiteral("%%1.").arg(index + 1)
                         : look.text;
        level.start = look.start;
        level.legal = look.legal;
        level.family = look.family;
        level.gap = look.follow == 1   ? MarkerGap::space
                    : look.follow == 2 ? MarkerGap::nothing
                                       : MarkerGap::tab;
        level.leftIndent = QtLengths::pixelsOfTwips(
            std::clamp(look.leftTwips.value_or(0), 0, OfficeUnits::maxTwips));
        // A hanging indent is a negative first-line indent: -360 twips gives a hang of 360, while
        // a positive or unset value gives 0.
        level.hanging = QtLengths::pixelsOfTwips(
            std::clamp(-look.firstTwips.value_or(0), 0, OfficeUnits::maxTwips));
    }
    // The list's id goes along as the key, so overrides of the same list give the same key.
    return std::pair{QString::number(id->second), levels};
}

// An old-style list carries its own look and level, so no override or list table is consulted.
std::optional<QTextListFormat> RtfLists::format(const RtfOldList& list) {
    return formatOf(list.look, list.level);
}

}  // namespace kelvo
