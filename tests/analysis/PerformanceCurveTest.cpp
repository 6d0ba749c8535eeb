#include "analysis/PerformanceCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "run/Calculate.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::FallingHeadwaterPipe;

TEST(PerformanceCurveTest, RunsInEqualStepsToBeyondTheLargestDischarge) {
    const PerformanceCurve curve = ComputePerformanceCurve(FallingHeadwaterPipe(), CurvePoints);
    ASSERT_EQ(curve.points.size(), 200u);
    // 1.25 times 3.9 cms is 4.875 cms, in steps of 0.024375 cms.
    EXPECT_DOUBLE_EQ(curve.points.front().q, 0.024375);
    EXPECT_DOUBLE_EQ(curve.points[99].q, 2.4375);
    EXPECT_DOUBLE_EQ(curve.points.back().q, 4.875);
    for (const CurvePoint& point : curve.points) {
        EXPECT_TRUE(point.solved) << point.q;
        EXPECT_EQ(point.twHeadEl, 99.0) << point.q;
    }
}

TEST(PerformanceCurveTest, SpecifiedTailwaterIsInterpolatedInDischargeAndExtrapolatedAbove) {
    Project project = FallingHeadwaterPipe();
    project.NumQ = 3;
    project.Discharge = {0, 3, 1, 2};
    project.TWHeadEl = {0, 103, 101, 101.5};
    const std::pair<double, double> cases[] = {
        {0.5, 101}, {1, 101}, {1.5, 101.25}, {2, 101.5}, {2.5, 102.25}, {3, 103}, {4, 104.5},
    };
    for (const auto& [q, tw] : cases) {
        ASSERT_TRUE(CurveTailwater(project, q).has_value()) << q;
        EXPECT_NEAR(*CurveTailwater(project, q), tw, 1e-12) << q;
    }
}

// With the project's discharges on the curve's grid, the curve passes
// through the run's own results, tailwater and headwater alike.
TEST(PerformanceCurveTest, PassesThroughTheRunsOwnDischarges) {
    struct Case {
        Project project;
        int points;
    };
    // 8.75 cms in 35 steps of 0.25; 4.875 cms in 195 steps of 0.025.
    const Case cases[] = {{testing::BoxProject(), 35}, {FallingHeadwaterPipe(), 195}};
    for (Case c : cases) {
        const PerformanceCurve curve = ComputePerformanceCurve(c.project, c.points);
        RunResults results;
        ASSERT_TRUE(RunProject(c.project, results).ok());
        for (int q = 1; q <= c.project.NumQ; ++q) {
            const double step = curve.points.back().q / c.points;
            const CurvePoint& point =
                curve.points[static_cast<std::size_t>(std::lround(c.project.Discharge[q] / step)) -
                             1];
            ASSERT_EQ(point.q, c.project.Discharge[q]);
            EXPECT_EQ(point.twHeadEl, c.project.TWHeadEl[q]) << point.q;
            EXPECT_EQ(point.hwEl, results[q].hwEl) << point.q;
            EXPECT_EQ(point.regime, results[q].regime) << point.q;
            EXPECT_EQ(point.control, results[q].control) << point.q;
        }
    }
}

TEST(PerformanceCurveTest, CapacityLiesBetweenTheCurvesNeighboursAroundTheLevel) {
    const Project project = testing::BoxProject();
    const PerformanceCurve curve = ComputePerformanceCurve(project, CurvePoints);
    const CurvePoint& below = curve.points[119];
    const CurvePoint& above = curve.points[120];
    ASSERT_LT(below.governingHWEl, above.governingHWEl);
    const double level = (below.governingHWEl + above.governingHWEl) / 2;
    const CurveCapacity capacity = CapacityAtHeadwater(project, curve, level);
    ASSERT_EQ(capacity.kind, CapacityKind::Reached);
    EXPECT_GT(capacity.q, below.q);
    EXPECT_LE(capacity.q, above.q);
    // The first discharge reaching the level: a hair less stays below it.
    EXPECT_GE(SolveCurvePoint(project, capacity.q).governingHWEl, level);
    EXPECT_LT(SolveCurvePoint(project, capacity.q * (1 - 2 * CapacityTolerance)).governingHWEl,
              level);
    // Nearly halfway between the neighbours on so smooth a stretch.
    EXPECT_NEAR(capacity.q, (below.q + above.q) / 2, 0.1 * (above.q - below.q));
}

TEST(PerformanceCurveTest, CapacityIsTheFirstDischargeToReachTheLevel) {
    // The headwater at 3.8 cms (inlet control) stands above that at 3.9 cms
    // (a full barrel): a level between them is first reached below 3.8 cms.
    const Project project = FallingHeadwaterPipe();
    RunResults results;
    Project run = project;
    ASSERT_TRUE(RunProject(run, results).ok());
    const double level = (results[1].hwEl + results[2].hwEl) / 2;
    const PerformanceCurve curve = ComputePerformanceCurve(project, CurvePoints);
    const CurveCapacity capacity = CapacityAtHeadwater(project, curve, level);
    ASSERT_EQ(capacity.kind, CapacityKind::Reached);
    EXPECT_LT(capacity.q, 3.8);
    const CurvePoint point = SolveCurvePoint(project, capacity.q);
    EXPECT_EQ(FlowDescription(point.regime, point.control), "S2 Inlet Control");
}

TEST(PerformanceCurveTest, CapacityBelowTheFirstOrAboveTheLastPoint) {
    const Project project = testing::BoxProject();
    const PerformanceCurve curve = ComputePerformanceCurve(project, CurvePoints);
    const CurveCapacity low = CapacityAtHeadwater(project, curve, project.UsInvertEl);
    EXPECT_EQ(low.kind, CapacityKind::AtFirstPoint);
    EXPECT_EQ(low.q, curve.points.front().q);
    const CurveCapacity high = CapacityAtHeadwater(project, curve, 200);
    EXPECT_EQ(high.kind, CapacityKind::NotReached);
    EXPECT_EQ(high.q, curve.points.back().q);
    EXPECT_EQ(high.hwEl, curve.points.back().hwEl);
}

TEST(PerformanceCurveTest, DischargesThatCannotBeSolvedLeaveGapsNotAStop) {
    // Two pairs of zero width: a section without area at every depth.
    Project project = testing::UserCulvert({{0, 0}, {1, 0}});
    project.UsInvertEl = 101;
    project.DsInvertEl = 100;
    project.CulvLength = 20;
    project.CulvRough = 0.013;
    project.CulvRoughType = RoughManning;
    project.TWMethod = TWSpecified;
    project.NumQ = 1;
    project.Discharge[1] = 1;
    project.TWHeadEl[1] = 100.5;
    const PerformanceCurve curve = ComputePerformanceCurve(project, CurvePoints);
    ASSERT_EQ(curve.points.size(), 200u);
    for (const CurvePoint& point : curve.points) {
        EXPECT_FALSE(point.solved);
    }
    EXPECT_EQ(CapacityAtHeadwater(project, curve, 101.5).kind, CapacityKind::NoCurve);

    project.Discharge[1] = 0;
    EXPECT_TRUE(ComputePerformanceCurve(project, CurvePoints).points.empty());
}

// A 1.5 m high, 2 m wide box with its invert at 100.5 m and an inlet of
// 45 degree bevels in a headwall (form 2, no slope term): by hand, HW =
// 100.5 + 1.5 x 0.495 x (1.811 q / (3 x 1.5^0.5))^0.667 m at every point of
// the curve; without a configuration that fits, no point has the check.
TEST(PerformanceCurveTest, EachPointCarriesTheInletCheckOfTheProjectsConfiguration) {
    Project project = testing::BoxBarrel(1.5, 2, 25, 100.5, 100, 2, 100.5);
    project.InletConfig = "box-headwall-bevel-45";
    const PerformanceCurve curve = ComputePerformanceCurve(project, 10);
    EXPECT_TRUE(curve.inletCheck);
    ASSERT_EQ(curve.points.size(), 10u);
    for (const CurvePoint& point : curve.points) {
        const double byHand =
            100.5 + 1.5 * 0.495 * std::pow(1.811 * point.q / (3 * std::sqrt(1.5)), 0.667);
        ASSERT_TRUE(point.inletCheckHWEl.has_value()) << point.q;
        EXPECT_NEAR(*point.inletCheckHWEl, byHand, 1e-9) << point.q;
    }
    for (const char* key : {"", "round-cmp-headwall"}) {
        project.InletConfig = key;
        const PerformanceCurve without = ComputePerformanceCurve(project, 10);
        EXPECT_FALSE(without.inletCheck) << key;
        for (const CurvePoint& point : without.points) {
            EXPECT_FALSE(point.inletCheckHWEl.has_value()) << key;
        }
        // A configuration chosen or dropped later changes the check alone.
        PerformanceCurve changed = curve;
        SetInletCheck(project, changed);
        EXPECT_FALSE(changed.inletCheck) << key;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            EXPECT_FALSE(changed.points[i].inletCheckHWEl.has_value()) << key;
            EXPECT_EQ(changed.points[i].hwEl, curve.points[i].hwEl) << key;
        }
    }
}

}  // namespace
}  // namespace brookpass

namespace brookpass {
namespace {

// Specified heads: held below the smallest discharge, extrapolated above
// the largest along its two largest discharges' heads, never below the
// largest head; the points there are marked, and so is a capacity found
// there.
TEST(PerformanceCurveTest, ASpecifiedTailwaterIsExtrapolatedBeyondTheLargestDischarge) {
    Project project = testing::FallingHeadwaterPipe();
    project.Discharge = {0, 2, 3};
    project.TWHeadEl = {0, 99, 99.5};
    EXPECT_DOUBLE_EQ(*CurveTailwater(project, 1), 99);
    EXPECT_DOUBLE_EQ(*CurveTailwater(project, 2.5), 99.25);
    EXPECT_DOUBLE_EQ(*CurveTailwater(project, 3.75), 99.875);
    project.TWHeadEl = {0, 99.5, 99};
    EXPECT_DOUBLE_EQ(*CurveTailwater(project, 3.75), 99) << "never below the largest head";
    project.TWHeadEl = {0, 99, 99.5};
    const PerformanceCurve curve = ComputePerformanceCurve(project, 5);
    ASSERT_EQ(curve.points.size(), 5u);
    for (const CurvePoint& point : curve.points) {
        EXPECT_EQ(point.twExtrapolated, point.q > 3) << point.q;
    }
    const CurvePoint& last = curve.points.back();
    ASSERT_TRUE(last.solved);
    const CurveCapacity beyond = CapacityAtHeadwater(project, curve, last.governingHWEl - 0.001);
    ASSERT_EQ(beyond.kind, CapacityKind::Reached);
    EXPECT_GT(beyond.q, 3);
    EXPECT_TRUE(beyond.twExtrapolated);
    const CurveCapacity within =
        CapacityAtHeadwater(project, curve, curve.points[1].governingHWEl - 0.001);
    EXPECT_FALSE(within.twExtrapolated);
    project.TWMethod = TWCalculated;
    EXPECT_FALSE(SolveCurvePoint(project, 3.75).twExtrapolated);
}

}  // namespace
}  // namespace brookpass
