#include "hydraulics/Tailwater.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brookpass {
namespace {

constexpr double G = 9.806;

Project RectChannelProject(Int16 roughType, double rough, double slope) {
    Project p;
    ResetProject(p);
    p.ChnShape = ChnRectangular;
    p.ChnBedWidth = 3;
    p.ChnBedEl = 100;
    p.ChnSlope = slope;
    p.ChnRough = rough;
    p.ChnRoughType = roughType;
    return p;
}

// Uniform-flow discharge of the 3 m rectangle, written out for each law.
double RectDischarge(Int16 roughType, double rough, double slope, double y) {
    const double area = 3 * y;
    const double r = area / (3 + 2 * y);
    switch (roughType) {
        case RoughManning:
            return area / rough * std::pow(r, 0.6667) * std::sqrt(slope);
        case RoughDarcy:
            return std::sqrt(8 / rough) * std::sqrt(G * r * slope) * area;
        default:
            return 2.5 * std::log(12 * r / rough) * std::sqrt(G * r * slope) * area;
    }
}

// The normal depth to 1e-12 m by plain bisection on the written-out law.
double TrueNormalDepth(Int16 roughType, double rough, double slope, double q) {
    double lo = 1e-9, hi = 100;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (RectDischarge(roughType, rough, slope, mid) > q ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

struct LawCase {
    Int16 roughType;
    double rough;
    double q;
};

TEST(TailwaterTest, NormalDepthOfEachLawWithinTheTolerance) {
    const LawCase cases[] = {
        {RoughManning, 0.035, 2},  {RoughManning, 0.035, 7}, {RoughManning, 0.013, 0.4},
        {RoughDarcy, 0.03, 2},     {RoughDarcy, 0.1, 12},    {RoughHeight, 0.05, 2},
        {RoughHeight, 0.05, 0.05}, {RoughHeight, 0.3, 0.2},  {RoughManning, 0.035, 60},
    };
    for (const LawCase& c : cases) {
        Project p = RectChannelProject(c.roughType, c.rough, 0.002);
        const double depth = TrueNormalDepth(c.roughType, c.rough, 0.002, c.q);
        const NormalFlow flow = ChannelNormalFlow(p, c.q);
        ASSERT_TRUE(flow.ok) << c.roughType << " " << c.q;
        EXPECT_NEAR(flow.depth, depth, 0.001) << c.roughType << " " << c.q;
        // The head: bed + depth + velocity head with the area 0.001 m above
        // the last trial depth, itself within 0.002 m of the true depth; the
        // velocity head varies with the inverse square of that depth.
        p.NumQ = 1;
        p.Discharge[1] = c.q;
        ASSERT_TRUE(ComputeTailwater(p).ok);
        const double v = c.q / (3 * (depth + 0.001));
        const double velocityHead = v * v / (2 * G);
        EXPECT_NEAR(p.TWHeadEl[1], 100 + depth + velocityHead,
                    0.001 + velocityHead * 2 * 0.002 / depth);
    }
}

TEST(TailwaterTest, AFlatChannelKeepsTheStartDepth) {
    Project p = RectChannelProject(RoughManning, 0.035, 0);
    p.NumQ = 2;
    p.Discharge = {0, 2, 5};
    ASSERT_TRUE(ComputeTailwater(p).ok);
    for (int i = 1; i <= 2; ++i) {
        const double v = p.Discharge[i] / (3 * 1.001);
        EXPECT_DOUBLE_EQ(p.TWHeadEl[i], 100 + 1.0 + v * v / 2 / G);
    }
}

TEST(TailwaterTest, WhereNewtonFailsBisectionFindsTheDepth) {
    // A wide, shallow bed under a narrow slot: from 1 m, in the slot, the
    // conveyance grows so slowly that Newton's first step lands below the bed.
    Project p = RectChannelProject(RoughManning, 0.035, 0.002);
    p.ChnShape = ChnUser;
    p.UserChnCount = 4;
    p.UserChnDepth = {0, 0, 0.2, 0.4, 3};
    p.UserChnTopWidth = {0, 10, 10, 0.2, 0.2};
    const double q = 0.2;
    EXPECT_FALSE(ChannelNormalFlowNewton(p, q).ok);
    const NormalFlow flow = ChannelNormalFlow(p, q);
    ASSERT_TRUE(flow.ok);
    // The depth lies in the 10 m wide rectangle at the bottom.
    double lo = 1e-9, hi = 0.2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        const double carried =
            10 * mid / 0.035 * std::pow(10 * mid / (10 + 2 * mid), 0.6667) * std::sqrt(0.002);
        (carried > q ? hi : lo) = mid;
    }
    EXPECT_NEAR(flow.depth, lo, 0.0005);
    EXPECT_NEAR(flow.areaAbove, 10 * (flow.depth + 0.001), 1e-12);
}

TEST(TailwaterTest, EveryDischargeStartsAfresh) {
    Project p = RectChannelProject(RoughManning, 0.035, 0.002);
    p.NumQ = 3;
    p.Discharge = {0, 2, 30, 0.5};
    ASSERT_TRUE(ComputeTailwater(p).ok);
    Project reversed = p;
    reversed.Discharge = {0, 0.5, 30, 2};
    ASSERT_TRUE(ComputeTailwater(reversed).ok);
    EXPECT_EQ(p.TWHeadEl[1], reversed.TWHeadEl[3]);
    EXPECT_EQ(p.TWHeadEl[2], reversed.TWHeadEl[2]);
    EXPECT_EQ(p.TWHeadEl[3], reversed.TWHeadEl[1]);
}

TEST(TailwaterTest, NoDepthCarriesTheDischarge) {
    const Project cases[] = {
        RectChannelProject(RoughManning, 0, 0.002),  // roughness 0
        RectChannelProject(RoughDarcy, 0, 0.002),
        RectChannelProject(RoughHeight, 0, 0.002),
        RectChannelProject(RoughManning, 0.035, -0.002),  // negative slope
        RectChannelProject(4, 0.035, 0.002),              // no such law
    };
    for (Project p : cases) {
        p.NumQ = 2;
        p.Discharge = {0, 2, 3};
        p.TWHeadEl = {0, 101, 102};
        const TailwaterOutcome outcome = ComputeTailwater(p);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.failedIndex, 1);
        EXPECT_EQ(p.TWHeadEl[1], 101) << "left as it was";
        EXPECT_EQ(p.TWHeadEl[2], 102);
    }
    Project user = RectChannelProject(RoughManning, 0.035, 0.002);
    user.ChnShape = ChnUser;
    user.NumQ = 1;
    user.Discharge[1] = 2;
    EXPECT_FALSE(ComputeTailwater(user).ok);
}

TEST(TailwaterTest, HeadsAboveNumQAreLeftAlone) {
    Project p = RectChannelProject(RoughManning, 0.035, 0.002);
    p.NumQ = 1;
    p.Discharge = {0, 2, 4, 6};
    p.TWHeadEl = {0, 0, 55, 66};
    ASSERT_TRUE(ComputeTailwater(p).ok);
    EXPECT_GT(p.TWHeadEl[1], 100);
    EXPECT_EQ(p.TWHeadEl[2], 55);
    EXPECT_EQ(p.TWHeadEl[3], 66);
}

}  // namespace
}  // namespace brookpass
