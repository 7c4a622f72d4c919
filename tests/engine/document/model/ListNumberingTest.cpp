// Lists count as word processors count them: every level's number in its own format, start
// values, restarts of the levels below, restarts asked for, and symbol fonts' bullets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/document/model/ListNumbering.h"

namespace kelvo::test {
namespace {

// Levels are indexed from 0, but the placeholders in a text count from 1: %1 is the number of
// levels[0] and %4 that of levels[3]. A text may show outer levels, as "%1.%2." does, or leave
// them out, as "(%3)" does. Only levels[1] sets a start, so its first item is 3.
ListDefinition outline() {
    ListDefinition levels;
    levels[0].format = QStringLiteral("upperRoman");
    levels[0].text = QStringLiteral("%1.");
    levels[1].format = QStringLiteral("decimal");
    levels[1].text = QStringLiteral("%1.%2.");
    levels[1].start = 3;
    levels[2].format = QStringLiteral("lowerLetter");
    levels[2].text = QStringLiteral("(%3)");
    levels[3].format = QStringLiteral("decimalZero");
    levels[3].text = QStringLiteral("%1.%2.%3.%4");
    return levels;
}

struct Item {
    int level;
    const char* marker;
};

TEST(ListCounters, NumbersEveryLevelInItsOwnFormatAndRestartsTheLevelsBelow) {
    // The items are counted in this order by one ListCounters. "I.4." sends the letters back to
    // (a), and "II." sends the level below back to its start value 3. The last item skips the
    // letter level, which then shows its start value: II.3.a.01.
    const Item items[] = {{0, "I."},   {1, "I.3."}, {2, "(a)"}, {2, "(b)"},   {3, "I.3.b.01"},
                          {1, "I.4."}, {2, "(a)"},  {0, "II."}, {1, "II.3."}, {3, "II.3.a.01"}};
    ListCounters counters;
    const ListDefinition levels = outline();
    for (const Item& item : items) {
        EXPECT_EQ(
            counters.count(QStringLiteral("outline"), levels, item.level).marker.toStdString(),
            item.marker);
    }
}

TEST(ListCounters, ListsOfOneKeyCountOnAndAnotherKeyCountsApart) {
    ListCounters counters;
    ListDefinition levels;
    // A definition left at its defaults numbers in decimal with a full stop after it.
    EXPECT_EQ(counters.count(QStringLiteral("a"), levels, 0).marker, u"1.");
    EXPECT_EQ(counters.count(QStringLiteral("b"), levels, 0).marker, u"1.");
    EXPECT_EQ(counters.count(QStringLiteral("a"), levels, 0).marker, u"2.");
    // Asked to start again, a level counts on from there.
    const CountedItem restarted = counters.count(QStringLiteral("a"), levels, 0, 6);
    EXPECT_EQ(restarted.marker, u"6.");
    EXPECT_EQ(restarted.number, 6);
    EXPECT_EQ(counters.count(QStringLiteral("a"), levels, 0).marker, u"7.");
    // Forgets the count of this key, so the next item is 1 again instead of 8.
    counters.restart(QStringLiteral("a"));
    EXPECT_EQ(counters.count(QStringLiteral("a"), levels, 0).marker, u"1.");
}

TEST(ListCounters, LegalNumbersShowEveryLevelInDecimal) {
    ListDefinition levels = outline();
    levels[1].legal = true;
    ListCounters counters;
    // Each call counts one item, so the two of them bring the outer level to 2. Without legal the
    // item below would read "II.3."; with it, the Roman level is shown in decimal too.
    counters.count(QStringLiteral("legal"), levels, 0);
    counters.count(QStringLiteral("legal"), levels, 0);
    EXPECT_EQ(counters.count(QStringLiteral("legal"), levels, 1).marker, u"2.3.");
}

TEST(ListCounters, AnItemDeeperThanAnyBeforeItShowsTheOuterStartValues) {
    ListCounters counters;
    // No item of level 0 was counted, so its place shows I, its start value, beside the level's
    // own 3.
    EXPECT_EQ(counters.count(QStringLiteral("deep"), outline(), 1).marker, u"I.3.");
}

TEST(ListMarkers, SymbolFontBulletsBecomeTheCharactersTheyShow) {
    struct Case {
        const char16_t* text;
        const char* family;
        const char* shown;
    };
    // The same character can mean different things in different fonts, so the family is part of
    // the key. U+F0B7 becomes a bullet even without a family, and U+F0E9 in Wingdings comes out as
    // the plain bullet too. An "o" or a dash in an ordinary font stays what it is.
    const Case cases[] = {
        {u"\uF0B7", "Symbol", "•"},    {u"\uF0B7", "", "•"},          {u"\u00B7", "Symbol", "•"},
        {u"\uF0A7", "Wingdings", "▪"}, {u"\uF0D8", "Wingdings", "➢"}, {u"\uF0FC", "Wingdings", "✔"},
        {u"\uF076", "Wingdings", "❖"}, {u"\uF0A8", "Symbol", "♦"},    {u"o", "Courier New", "o"},
        {u"–", "Arial", "–"},          {u"\uF0E9", "Wingdings", "•"}};
    for (const Case& each : cases) {
        EXPECT_EQ(ListMarkers::unicodeBullet(QString::fromUtf16(each.text),
                                             QString::fromUtf8(each.family))
                      .toStdString(),
                  each.shown)
            << each.family;
    }
}

TEST(ListCounters, ABulletLevelShowsItsBulletAndNoNumber) {
    // A bullet level's text has no placeholder; it is the character itself, turned into the one
    // its font shows.
    ListDefinition levels;
    levels[0].format = QStringLiteral("bullet");
    levels[0].text = QStringLiteral("\uF0A7");
    levels[0].family = QStringLiteral("Wingdings");
    ListCounters counters;
    EXPECT_EQ(counters.count(QStringLiteral("bullets"), levels, 0).marker, u"▪");
}

}  // namespace
}  // namespace kelvo::test
