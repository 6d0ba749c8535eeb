#include "analysis/InletCheckUse.h"

#include <gtest/gtest.h>

#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;

// The steep box as a project: the check of each discharge from the project's
// own configuration and slope.
TEST(InletCheckUseTest, ProjectCheckUsesItsConfigurationAndSlope) {
    Project box = BoxCulvert(2.134, 2.134);
    box.UsInvertEl = 30.48;
    box.DsInvertEl = 30.48 - 3.048;
    box.CulvLength = 60.96;
    box.NumQ = 2;
    box.Discharge[1] = 11.327;
    box.Discharge[2] = 16.99;
    EXPECT_FALSE(InletCheckHWEl(box, 2).has_value()) << "no configuration, no check";
    box.InletConfig = "round-cmp-mitered";
    EXPECT_FALSE(InletCheckHWEl(box, 2).has_value()) << "a configuration of another shape";
    box.InletConfig = "box-wingwall-90-15";
    EXPECT_NEAR(*InletCheckHWEl(box, 1), 32.862, 0.003);
    EXPECT_NEAR(*InletCheckHWEl(box, 2), 33.960, 0.0005);
}

}  // namespace
}  // namespace brookpass
