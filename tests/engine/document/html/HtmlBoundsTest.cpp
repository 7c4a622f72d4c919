/*
 * Passes HTML strings to HtmlBounds::bounded and checks the string that comes back, without laying
 * a page out. A BoundsCase holds a page and a tag. The one parameterized test counts that tag in
 * the result, then looks for a piece that must be there and one that must not, when the case gives
 * them. Some pages are built from the limits HtmlBounds declares, so they move with those limits;
 * others hold unclosed, stray or unfinished markup.
 */
#include "engine/document/html/HtmlBounds.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace kelvo {
namespace {

QString repeated(const QString& piece, int times) {
    QString result;
    for (int index = 0; index < times; ++index) {
        result += piece;
    }
    return result;
}

struct BoundsCase {
    const char* name;
    QString html;
    QString tag;          // counted in the result
    // An exact count of the literal text in `tag`. A tag with attributes is matched by its opening
    // part, as "<p title" is, since "<p>" would not find it.
    int expectedTags;     // how many times it is kept
    QString kept = {};    // a piece of the result, when given
    QString absent = {};  // what the result must not hold, when given
};

class Bounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(Bounds, KeepWhatQtCanReadInLinearTime) {
    const BoundsCase& c = GetParam();
    const QString result = HtmlBounds::bounded(c.html);
    EXPECT_EQ(result.count(c.tag), c.expectedTags);
    if (!c.kept.isEmpty()) {
        EXPECT_TRUE(result.contains(c.kept)) << result.left(400).toStdString();
    }
    // An empty string is found in every string, so without this condition each case that gives no
    // `absent` would fail.
    if (!c.absent.isEmpty()) {
        EXPECT_FALSE(result.contains(c.absent)) << result.left(400).toStdString();
    }
}

// Fifty levels past the limit. Exactly maxNesting opening tags and as many closing ones are
// expected back, so the flattened page stays balanced.
const int deep = HtmlBounds::maxNesting + 50;
// The four innermost tables lose their tags and leave "a a a a core", in which the case finds "a a
// core". With any of the last two tables kept, markup would split that piece.
const int deepTables = HtmlBounds::maxTableNesting + 4;

// Counts tell repetition from depth: 500 rows of two unclosed cells give 1000 "<td>", because a
// cell ends the one before it instead of nesting in it. Inside a script all `deep` tags stay, as
// they are text there.
INSTANTIATE_TEST_SUITE_P(
    Pages, Bounds,
    ::testing::Values(
        BoundsCase{"deep_elements_flatten_into_their_parent",
                   repeated("<div>", deep) + "core" + repeated("</div>", deep), "<div>",
                   HtmlBounds::maxNesting, "core"},
        BoundsCase{"their_closing_tags_go_with_them",
                   repeated("<div>", deep) + "core" + repeated("</div>", deep), "</div>",
                   HtmlBounds::maxNesting},
        BoundsCase{"deep_tables_become_their_cells_text",
                   repeated("<table><tr><td>a ", deepTables) + "core" +
                       repeated("</td></tr></table>", deepTables),
                   "<table>", HtmlBounds::maxTableNesting, "a a core"},
        BoundsCase{"unclosed_list_items_are_siblings",
                   "<ul>" + repeated("<li>item", 1000) + "</ul>", "<li>", 1000},
        BoundsCase{"unclosed_paragraphs_are_siblings", repeated("<p>text", 1000), "<p>", 1000},
        BoundsCase{"unclosed_cells_and_rows_are_siblings",
                   "<table>" + repeated("<tr><td>a<td>b", 500) + "</table>", "<td>", 1000},
        BoundsCase{"elements_past_the_count_leave_their_text",
                   repeated("<i>x</i>", HtmlBounds::maxElements + 10), "<i>",
                   HtmlBounds::maxElements},
        BoundsCase{"quoted_brackets_stay_in_their_tag", "<p title=\"a>b\">x</p>", "<p title", 1,
                   "<p title=\"a>b\">x</p>"},
        BoundsCase{"a_bare_apostrophe_opens_no_value", "<img alt=don't><p>after</p>'", "<p>", 1,
                   "<p>after</p>"},
        BoundsCase{"script_content_is_not_markup",
                   "<script>" + repeated("<div>", deep) + "</script><p>after", "<div>", deep,
                   "<p>after"},
        BoundsCase{"comments_are_dropped", "<p>a<!-- <div><div> -->b</p>", "<div>", 0, "ab"},
        BoundsCase{"an_unfinished_comment_ends_the_page", "<p>a<!-- <div>", "<p>", 1, "<p>a",
                   "<!--"},
        BoundsCase{"stray_closing_tags_are_dropped", "a</div></span>b", "</", 0, "ab"},
        BoundsCase{"a_lone_bracket_is_text", "1 < 2 <3", "<", 2, "1 < 2 <3"},
        BoundsCase{"an_unfinished_tag_is_dropped", "<p>text</p><div class=\"x", "<div", 0,
                   "<p>text</p>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
