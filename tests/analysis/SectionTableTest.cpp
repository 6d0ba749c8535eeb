/*
 * Builds section tables for round culverts and checks that the step widens with the rise, holding
 * each table to 26 rows.
 */
#include "analysis/SectionTable.h"

#include <gtest/gtest.h>

#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::RoundCulvert;

TEST(SectionTableTest, StepAndRowCountFollowTheRise) {
    // A remainder takes its own row: 2.0005 at 0.1 has 21 rows up to 2.0 and a 22nd at the rise.
    const struct {
        double rise, step;
        int rows;
    } cases[] = {
        {1, 0.1, 11},      {1.5, 0.1, 16},     {2, 0.1, 21},   {0.3, 0.1, 4},
        {2.0005, 0.1, 22}, {2.001, 0.2, 12},   {10, 0.5, 21},  {50, 2.1, 25},
        {6.0, 0.25, 25},   {6.0009, 0.25, 26}, {7.2, 0.3, 25},
    };
    for (const auto& c : cases) {
        XSTable table;
        ASSERT_TRUE(ComputeXSTable(RoundCulvert(c.rise), table));
        EXPECT_NEAR(table.XSStep, c.step, 1e-12) << c.rise;
        EXPECT_EQ(table.XSCount, c.rows) << c.rise;
        // Rows count from 1, so this is the last one.
        EXPECT_EQ(table.XSDepth[table.XSCount], c.rise);
        EXPECT_LE(table.XSCount, 26);
    }
}

}  // namespace
}  // namespace brookpass
