#include "model/Project.h"
#include "model/Solution.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace brookpass {
namespace {

TEST(ProjectTest, CountsAndCodesAreSixteenBitQuantitiesDouble) {
    static_assert(std::is_same_v<decltype(Project::NumQ), std::int16_t>);
    static_assert(std::is_same_v<decltype(Project::ShapeCode), std::int16_t>);
    static_assert(std::is_same_v<decltype(Project::CulvLength), double>);
    SUCCEED();
}

TEST(ProjectTest, ResetGivesTheDefaultsAndANewDocument) {
    Project p;
    ProjectDocument document{"/tmp/a.cul", true};
    p.ProjectDesc = "old";
    p.ShapeCode = ShapeBox;
    p.Rise = 2;
    p.TopRadius = 1.7;
    p.NumQ = 3;
    p.Discharge[3] = 4;
    p.UserCulvCount = 4;
    p.UserChnDepth[20] = 9;
    ResetProject(p, document);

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
    EXPECT_EQ(document.CurFileName, "");
    EXPECT_FALSE(document.StoredZerosShown);
}

}  // namespace
}  // namespace brookpass
