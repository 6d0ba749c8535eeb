/*
 * Draws table rules, column headings and wrapped text on a recording surface and compares what was
 * recorded with exact coordinates, widths and fonts. The rule and heading tests share one table
 * layout, while the wrapping test needs only a surface that measures text.
 */
#include "output/ReportPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"

namespace brookpass {
namespace {

using testing::DrawnItem;
using testing::RecordingSurface;

// A title column from 40 to 265, then three columns 140 wide.
const PageTable Table{40, 265, 140, 3};

TEST(ReportPageTest, ColumnRulesAreThickAtTheSidesAndThinBetweenColumns) {
    RecordingSurface page;
    ColumnRules(page, Table, 100, 325);
    const std::vector<DrawnItem> lines = page.OfKind(DrawnItem::Line);
    // The first column after the titles ends at 265 + 140 = 405, the next at 545 and the last at
    // 685, where the thick side rule closes the table.
    const std::vector<std::pair<double, double>> expected = {
        {40, ThickLine}, {265, ThickLine}, {405, ThinLine}, {545, ThinLine}, {685, ThickLine}};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x1, expected[i].first);
        EXPECT_EQ(lines[i].x2, expected[i].first);
        EXPECT_EQ(lines[i].y1, 100);
        EXPECT_EQ(lines[i].y2, 325);
        EXPECT_EQ(lines[i].width, expected[i].second);
    }
    RecordingSurface rule;
    TableRule(rule, Table, ThinLine, 145);
    ASSERT_EQ(rule.items.size(), 1U);
    EXPECT_EQ(rule.items[0].x1, 40);
    EXPECT_EQ(rule.items[0].x2, 685);
    EXPECT_EQ(rule.items[0].y1, 145);
    EXPECT_EQ(rule.items[0].width, ThinLine);
}

// A heading starts 10 units into its column and ends 5 short of the next
// rule, in smaller type where the bold type is too wide.
TEST(ReportPageTest, ColumnHeadingsKeepInsideTheirColumn) {
    // Column 2 starts at 405, so 125 units are usable. The short text takes 110 at 10 points; the
    // 40 letters take 240 even at 6, the smallest size, and may overrun.
    for (const std::string& text : {std::string("Q = 1.5 cms"), std::string(40, 'W')}) {
        RecordingSurface page;
        page.widthPerPoint = 1;
        ColumnHeading(page, Table, 2, 105, text);
        const DrawnItem* heading = page.FindText(text);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->x1, 415);
        EXPECT_TRUE(heading->font.bold);
        const double width = heading->font.points * static_cast<double>(text.size());
        EXPECT_TRUE(width <= 540 - 415 || heading->font.points == 6) << text;
    }
}

TEST(ReportPageTest, TextWrapsAtSpacesWithinTheWidth) {
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // At 10 units a character "one two" takes exactly 70, so the limit is inclusive. A word wider
    // than the limit stays whole, and empty text still gives one line.
    const Case cases[] = {
        {"", 100, {""}},
        {"one two three", 130, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 30, {"one", "two", "three"}},
        {"unbreakable word", 50, {"unbreakable", "word"}},
    };
    for (const Case& c : cases) {
        RecordingSurface page;
        EXPECT_EQ(WrapText(page, c.text, c.width), c.lines) << c.text << " in " << c.width;
    }
}

}  // namespace
}  // namespace brookpass
