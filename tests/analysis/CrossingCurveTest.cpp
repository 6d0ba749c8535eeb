// The performance curve of a crossing: headwater against the total
// discharge, each point balanced between the barrels and the road, and the
// discharge at which the road begins to be overtopped.
#include <gtest/gtest.h>

#include "analysis/Crossing.h"
#include "analysis/PerformanceCurve.h"
#include "hydraulics/Engine.h"
#include "output/CurveCsv.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// The box under a paved road with a sag 1 m above the soffit.
Project BoxUnderRoad(int barrels) {
    Project p = testing::BoxProject();
    p.Barrels = barrels;
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::Paved;
    p.Road.TopWidth = 10;
    p.Road.Crest = {{0, 103.5}, {40, 103.0}, {80, 103.5}};
    return p;
}

TEST(CrossingCurveTest, BarrelsWithoutARoadGiveTheCurveOfOneBarrelAtItsShare) {
    Project p = testing::BoxProject();
    const PerformanceCurve one = ComputePerformanceCurve(p, 40);
    EXPECT_FALSE(one.crossing);
    p.Barrels = 3;
    const PerformanceCurve three = ComputePerformanceCurve(p, 40);
    EXPECT_TRUE(three.crossing);
    EXPECT_FALSE(three.lowestCrestEl);
    ASSERT_EQ(three.points.size(), one.points.size());
    for (const CurvePoint& point : three.points) {
        ASSERT_TRUE(point.solved) << point.q;
        // The total discharge, at the total's tailwater.
        const DischargeSolution barrel = SolveBarrel(p, point.q / 3, *point.twHeadEl);
        EXPECT_EQ(point.twHeadEl, CurveTailwater(p, point.q));
        EXPECT_EQ(point.hwEl, barrel.hwEl) << point.q;
        EXPECT_EQ(point.governingHWEl, GoverningHeadwaterAt(p, point.q / 3, barrel.hwEl).hwEl);
        EXPECT_EQ(point.regime, barrel.regime);
        EXPECT_EQ(point.culvertQ, point.q);
        EXPECT_EQ(point.roadQ, 0);
    }
    // Three barrels pass a discharge at a lower headwater than one.
    EXPECT_LT(three.points.back().governingHWEl, one.points.back().governingHWEl);
    EXPECT_EQ(PerformanceCurveCsv(three).find("culvert_q"), std::string::npos);
}

TEST(CrossingCurveTest, TheRoadTakesWhatTheBarrelsCannotAboveItsLowestCrest) {
    Project p = BoxUnderRoad(2);
    p.NumQ = 1;
    p.Discharge[1] = 40;
    p.TWMethod = TWSpecified;
    p.TWHeadEl[1] = 101.2;
    const PerformanceCurve curve = ComputePerformanceCurve(p, 50);
    ASSERT_TRUE(curve.crossing);
    ASSERT_TRUE(curve.lowestCrestEl);
    EXPECT_EQ(*curve.lowestCrestEl, 103.0);
    int overtopped = 0;
    for (const CurvePoint& point : curve.points) {
        ASSERT_TRUE(point.solved) << point.q;
        EXPECT_NEAR(point.culvertQ + point.roadQ, point.q, 1e-8 * point.q);
        const CrossingSolution crossing = SolveCrossing(p, point.q, *point.twHeadEl);
        EXPECT_EQ(point.governingHWEl, crossing.hwEl);
        EXPECT_EQ(point.culvertQ, crossing.culvertQ);
        if (point.governingHWEl <= 103.0) {
            EXPECT_EQ(point.roadQ, 0) << point.q;
        } else {
            EXPECT_GT(point.roadQ, 0) << point.q;
            ++overtopped;
        }
    }
    EXPECT_GT(overtopped, 10);

    // The overtopping discharge: the first at which the headwater reaches
    // the lowest crest.
    const std::optional<AllowableLevel> overtopping = OvertoppingAt(p, curve);
    ASSERT_TRUE(overtopping);
    EXPECT_EQ(overtopping->hwEl, 103.0);
    ASSERT_EQ(overtopping->capacity.kind, CapacityKind::Reached);
    const double q = overtopping->capacity.q;
    EXPECT_GE(SolveCurvePoint(p, q).governingHWEl, 103.0);
    EXPECT_LT(SolveCurvePoint(p, q * (1 - 2 * CapacityTolerance)).governingHWEl, 103.0);
    EXPECT_EQ(SolveCurvePoint(p, q * (1 - 2 * CapacityTolerance)).roadQ, 0);

    // The CSV's last two columns.
    const std::string csv = PerformanceCurveCsv(curve);
    const std::string header = csv.substr(0, csv.find('\n'));
    EXPECT_TRUE(header.ends_with(",culvert_q,road_q")) << header;
    const CurvePoint& last = curve.points.back();
    EXPECT_NE(csv.find("," + CurveRoadFields(last) + "\n"), std::string::npos);
    EXPECT_EQ(CurveRoadFields(CurvePoint{}), ",");

    // Without overtopping the road is no part of the curve.
    p.Road.Overtopping = false;
    EXPECT_FALSE(OvertoppingAt(p, ComputePerformanceCurve(p, 5)));
}

TEST(CrossingCurveTest, ProgressIsToldAfterEachPointAndCanStopTheCurve) {
    const Project p = BoxUnderRoad(2);
    std::vector<int> told;
    const PerformanceCurve whole = ComputePerformanceCurve(p, 20, [&](int done, int total) {
        EXPECT_EQ(total, 20);
        told.push_back(done);
        return true;
    });
    ASSERT_EQ(told.size(), 20u);
    EXPECT_EQ(told.front(), 1);
    EXPECT_EQ(told.back(), 20);
    EXPECT_EQ(whole.points.size(), 20u);
    const PerformanceCurve stopped =
        ComputePerformanceCurve(p, 20, [](int done, int) { return done < 7; });
    EXPECT_EQ(stopped.points.size(), 7u);
}

}  // namespace
}  // namespace brookpass
