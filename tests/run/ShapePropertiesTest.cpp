#include "run/ShapeProperties.h"

#include <gtest/gtest.h>

#include "support/TestProjects.h"

namespace brookpass {
namespace {

// The command reads only the shape option and its size boxes; what it cannot
// read or compute leaves the table of the last good computation.
TEST(ShapePropertiesTest, ReportsWhatStopsIt) {
    const struct {
        int shape;
        const char *rise, *span, *top;
        const char* message;  // empty when the table is computed
        int rows;
    } cases[] = {
        {0, "1.5", "", "", "", 16},
        {3, "2", "3", "", "", 21},
        {2, "2.0005", "3", "", "", 22},
        {2, "2.001", "3", "", "", 12},
        {0, "1.5m", "", "", "Entry for Culvert Height is not a number", 0},
        {3, "2", "", "", "Entry for Culvert Width is not a number", 0},
        {1, "2", "3", "x", "Entry for Top Radius is not a number", 0},
        {7, "2", "3", "", "Error selecting shape", 0},
        // No side radius, and a rise too large for the step rule.
        {1, "2", "3", "1.5", "Error during calculation", 0},
        {0, "1E+308", "", "", "Error during calculation", 0},
        // A User Defined culvert before any pair was entered.
        {4, "", "", "", "Error during calculation", 0},
    };
    for (const auto& c : cases) {
        Project project = testing::NewProject();
        CulvertFormText form;
        form.LengthText = "not read";
        form.Shape = c.shape;
        form.RiseText = c.rise;
        form.SpanText = c.span;
        form.TopRadiusText = c.top;
        XSTable table;
        table.XSCount = 3;
        const CommandOutcome outcome = ShapePropertiesCommand(form, project, table);
        const bool ok = outcome.ok();
        EXPECT_EQ(ok, *c.message == 0) << c.rise;
        EXPECT_EQ(outcome.message, c.message) << c.rise;
        EXPECT_EQ(outcome.title, ok ? "" : "Input Error") << c.rise;
        EXPECT_EQ(outcome.brokenRules, ok ? 0 : 1);
        EXPECT_EQ(table.XSCount, ok ? c.rows : 3) << c.rise;
        EXPECT_EQ(project.CulvLength, 0);
    }
}

}  // namespace
}  // namespace brookpass
