#include "model/Project.h"
#include "model/Solution.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace brookpass {
namespace {

TEST(ProjectTest, CountsAndCodesAreSixteenBitQuantitiesDouble) {
    static_assert(std::is_same_v<decltype(Project::NumQ), std::int16_t>);
    static_assert(std::is_same_v<decltype(Project::ShapeCode), std::int16_t>);
    static_assert(
        std::is_same_v<std::underlying_type_t<decltype(ViewState::RatYType)>, std::int16_t>);
    static_assert(std::is_same_v<decltype(Project::CulvLength), double>);
    SUCCEED();
}

TEST(ProjectTest, ResetGivesTheDefaultsAndKeepsTheRest) {
    Project p;
    ViewState v;
    p.ProjectDesc = "old";
    p.ShapeCode = ShapeBox;
    p.Rise = 2;
    p.TopRadius = 1.7;
    p.NumQ = 3;
    p.Discharge[3] = 4;
    p.UserCulvCount = 4;
    p.UserChnDepth[20] = 9;
    v.OutputMode = 1;
    v.ActiveView = ViewProfilePlot;
    v.UserDataTarget = 1;
    v.InputErrMsg = "last error";
    v.InputErrCount = 2;
    v.CurFileName = "/tmp/a.cul";
    ResetProject(p, v);

    EXPECT_EQ(p.ProjectDesc, "");
    EXPECT_EQ(p.ShapeCode, ShapeRound);
    EXPECT_EQ(p.ShapeName, "Round");
    EXPECT_EQ(p.CulvRoughType, RoughManning);
    EXPECT_EQ(p.ChnRoughType, RoughManning);
    EXPECT_EQ(p.TWMethod, TWCalculated);
    EXPECT_EQ(p.ChnShape, ChnRectangular);
    EXPECT_EQ(p.NumQ, 0);
    EXPECT_EQ(p.UserCulvCount, 0);
    EXPECT_EQ(p.UserChnCount, 0);
    EXPECT_EQ(p.Rise, 0);
    EXPECT_EQ(p.TopRadius, 0);
    EXPECT_EQ(p.Discharge[3], 0);
    EXPECT_EQ(p.UserChnDepth[20], 0);
    EXPECT_EQ(v.OutputMode, 0);
    EXPECT_EQ(v.RatYType, Quantity::HWEl);
    EXPECT_EQ(v.ProfPlotQ, 1);
    EXPECT_EQ(v.InputErrCount, 0);
    EXPECT_EQ(v.CurFileName, "");
    EXPECT_EQ(v.RatYNames[1], "U/S Head Elev.");
    EXPECT_EQ(v.RatYNames[4], "Headloss");
    EXPECT_EQ(v.RatYNames[8], "Critical Depth");
    // not reset
    EXPECT_EQ(v.ActiveView, ViewProfilePlot);
    EXPECT_EQ(v.UserDataTarget, 1);
    EXPECT_EQ(v.InputErrMsg, "last error");
}

}  // namespace
}  // namespace brookpass
