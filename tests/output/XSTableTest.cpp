#include "output/XSTable.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brookpass
