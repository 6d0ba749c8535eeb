#include "output/XSTable.h"

#include <gtest/gtest.h>

#include "model/Units.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;
using testing::RoundCulvert;
using testing::UserCulvert;

TEST(XSTableTest, RoundCaptionAndRows) {
    Project round = RoundCulvert(1.5);
    XSTable table;
    ASSERT_TRUE(ComputeXSTable(round, table));
    EXPECT_EQ(XSCaption(round), " XS Properties for  1.5 Diameter Round Culvert");
    const auto grid = FillXSGrid(table);
    ASSERT_EQ(grid.size(), 17u);
    EXPECT_EQ(grid[0],
              (std::array<std::string, 5>{"Y (m)", "A (sq.m)", "P (m)", "R (m)", "T (m)"}));
    EXPECT_EQ(grid[1], (std::array<std::string, 5>{"0.000", "0.000", "0.000", "0.000", "0.000"}));
    EXPECT_EQ(grid[15][0], "1.400");
    EXPECT_EQ(grid[16][0], "1.500");
    EXPECT_EQ(grid[16][1], "1.767");  // pi 0.75^2
}

TEST(XSTableTest, ClosedBoxAtItsRise) {
    const Project box = BoxCulvert(2, 3);
    XSTable table;
    ASSERT_TRUE(ComputeXSTable(box, table));
    EXPECT_EQ(XSCaption(box), " XS Properties for 2.000 m high by 3.000 m wide Box Culvert");
    const auto grid = FillXSGrid(table);
    ASSERT_EQ(grid.size(), 22u);
    EXPECT_EQ(grid[21], (std::array<std::string, 5>{"2.000", "6.000", "10.000", "0.600", "3.000"}));
    EXPECT_EQ(grid[2], (std::array<std::string, 5>{"0.100", "0.300", "3.200", "0.094", "3.000"}));
}

TEST(XSTableTest, UserDefinedCaptionAndUndefinedGeometry) {
    const Project user = UserCulvert({{0, 1}, {0.5, 2}, {1.2, 2}});
    XSTable table;
    ASSERT_TRUE(ComputeXSTable(user, table));
    EXPECT_EQ(XSCaption(user), " XS Properties for User Defined Culvert");
    EXPECT_EQ(table.XSCount, 13);

    // An Ellipse whose top radius is half its span has no side radius.
    Project ellipse = BoxCulvert(2, 3);
    ellipse.ShapeCode = ShapeEllipse;
    ellipse.TopRadius = 1.5;
    const XSTable before = table;
    EXPECT_FALSE(ComputeXSTable(ellipse, table));
    EXPECT_EQ(table.XSCount, before.XSCount);
}

// A US project's table is computed on the SI culvert and shown in feet: its
// depths step by round feet, its areas in square feet; the same box in feet
// reads as the box in metres does, and a pipe of 4 ft is the circle's.
TEST(XSTableTest, AUsProjectsTableIsInFeetAndSquareFeet) {
    const double foot = MetresPerFoot;
    using Row = std::array<std::string, 5>;
    const struct {
        Project culvert;
        const char* caption;
        std::size_t rows;
        std::size_t row;
        Row expected;
    } cases[] = {
        {BoxCulvert(2 * foot, 3 * foot),
         " XS Properties for 2.000 ft high by 3.000 ft wide Box Culvert", 22, 2,
         Row{"0.100", "0.300", "3.200", "0.094", "3.000"}},
        {BoxCulvert(2 * foot, 3 * foot), nullptr, 22, 21,
         Row{"2.000", "6.000", "10.000", "0.600", "3.000"}},
        // pi 2^2 = 12.566 ft2 over its whole perimeter, R = D / 4
        {RoundCulvert(4 * foot), " XS Properties for  4 Diameter Round Culvert", 22, 21,
         Row{"4.000", "12.566", "12.566", "1.000", "0.000"}},
        // half full: half the circle, the top width the diameter
        {RoundCulvert(4 * foot), nullptr, 22, 11, Row{"2.000", "6.283", "6.283", "1.000", "4.000"}},
    };
    for (const auto& c : cases) {
        XSTable table;
        ASSERT_TRUE(ComputeXSTable(c.culvert, table, UnitSystem::US));
        if (c.caption != nullptr) {
            EXPECT_EQ(XSCaption(c.culvert, UnitSystem::US), c.caption);
        }
        const auto grid = FillXSGrid(table, UnitSystem::US);
        ASSERT_EQ(grid.size(), c.rows);
        EXPECT_EQ(grid[0], (Row{"Y (ft)", "A (sq.ft)", "P (ft)", "R (ft)", "T (ft)"}));
        EXPECT_EQ(grid[c.row], c.expected) << c.caption;
    }
}

}  // namespace
}  // namespace brookpass
