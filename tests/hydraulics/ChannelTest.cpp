#include "hydraulics/Channel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brookpass {
namespace {

constexpr double Tol = 1e-12;

Project Channel(Int16 shape, double bedWidth, double sideSlope) {
    Project p;
    ResetProject(p);
    p.ChnShape = shape;
    p.ChnBedWidth = bedWidth;
    p.ChnSideSlope = sideSlope;
    return p;
}

Project UserChannelOf(std::initializer_list<std::pair<double, double>> pairs) {
    Project p = Channel(ChnUser, 0, 0);
    for (const auto& [depth, width] : pairs) {
        ++p.UserChnCount;
        p.UserChnDepth[p.UserChnCount] = depth;
        p.UserChnTopWidth[p.UserChnCount] = width;
    }
    return p;
}

ChannelProps At(const Project& p, double y) {
    ChannelProps props;
    EXPECT_TRUE(ChnSectionAt(p, y, props));
    return props;
}

TEST(ChannelTest, RectangleAndTrapezoid) {
    const ChannelProps rect = At(Channel(ChnRectangular, 3, 0), 1);
    EXPECT_NEAR(rect.ChnArea, 3, Tol);
    EXPECT_NEAR(rect.ChnPerim, 5, Tol);
    const ChannelProps trap = At(Channel(ChnTrapezoidal, 2, 2), 1);
    EXPECT_NEAR(trap.ChnArea, 4, Tol);
    EXPECT_NEAR(trap.ChnPerim, 2 + 2 * std::sqrt(5.0), Tol);
    // A side slope of 0 is the rectangle.
    for (double y : {0.3, 1.7, 4.0}) {
        const ChannelProps a = At(Channel(ChnTrapezoidal, 3, 0), y);
        const ChannelProps b = At(Channel(ChnRectangular, 3, 0), y);
        EXPECT_EQ(a.ChnArea, b.ChnArea);
        EXPECT_EQ(a.ChnPerim, b.ChnPerim);
    }
}

TEST(ChannelTest, UserSectionBelowAtAndAboveItsPairs) {
    const Project p = UserChannelOf({{0, 2}, {1, 4}});
    ChannelProps half = At(p, 0.5);  // width 3 at half depth
    EXPECT_NEAR(half.ChnArea, 1.25, Tol);
    EXPECT_NEAR(half.ChnPerim, 2 + 2 * std::sqrt(0.25 + 0.25), Tol);
    EXPECT_NEAR(At(p, 1).ChnArea, 3, Tol);
    const ChannelProps above = At(p, 1.5);
    EXPECT_NEAR(above.ChnArea, 5, Tol);
    EXPECT_NEAR(above.ChnPerim, 2 + 2 * std::sqrt(1.0 + 1.0) + 1, Tol);
}

TEST(ChannelTest, ADepthAtAPairUsesTheSegmentBelowIt) {
    // The segment above depth 1 is a step of zero height, which cannot be
    // interpolated in: only the one below may be used.
    const Project p = UserChannelOf({{0, 2}, {1, 2}, {1, 6}});
    const ChannelProps at = At(p, 1);
    EXPECT_NEAR(at.ChnArea, 2, Tol);
    EXPECT_NEAR(at.ChnPerim, 4, Tol);
}

TEST(ChannelTest, AFirstPairAboveTheBedIsTheBed) {
    const Project p = UserChannelOf({{0.5, 2}, {1.5, 4}});
    EXPECT_NEAR(At(p, 1).ChnArea, 1.25, Tol);
    EXPECT_LT(At(p, 0.25).ChnArea, 0);  // the banks extended downward
}

TEST(ChannelTest, SectionsThatCannotBeEvaluatedLeaveThePropsAlone) {
    ChannelProps props{7, 8};
    EXPECT_FALSE(ChnSectionAt(Channel(4, 3, 0), 1, props));
    EXPECT_FALSE(ChnSectionAt(Channel(0, 3, 0), 1, props));
    EXPECT_FALSE(ChnSectionAt(UserChannelOf({}), 1, props));
    EXPECT_FALSE(ChnSectionAt(UserChannelOf({{0, 2}, {0, 3}, {1, 4}}), 0, props));
    EXPECT_EQ(props.ChnArea, 7);
    EXPECT_EQ(props.ChnPerim, 8);
}

}  // namespace
}  // namespace brookpass
