#include "analysis/RoadOvertopping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/FootRoads.h"

namespace brookpass {
namespace {

using testing::Cfs;
using testing::Foot;
using testing::FootCoeff;
using testing::UserRoad;

TEST(RoadOvertoppingTest, LevelCrestIsTheWeirEquation) {
    // 100 ft of level crest at 1 ft of head, C = 3.0: 3.0 x 100 x 1^1.5 = 300 cfs.
    const Roadway road = UserRoad(3.0, {{0, 10}, {100 * Foot, 10}});
    const RoadFlow flow = RoadOvertoppingFlow(road, 10 + Foot, 0);
    EXPECT_NEAR(flow.q, 300 * Cfs, 1e-6 * 300 * Cfs);
    EXPECT_NEAR(flow.q, 8.4951, 5e-5);
    EXPECT_DOUBLE_EQ(flow.length, 100 * Foot);
    EXPECT_DOUBLE_EQ(flow.maxDepth, Foot);
    EXPECT_FALSE(flow.submerged);
}

TEST(RoadOvertoppingTest, SagIsIntegratedExactly) {
    // Both sides at 100:1, 1 ft deep at the low point, C = 3.0: twice
    // 100 ft/ft x 3.0 x integral of h^1.5 from 0 to 1 ft = 0.4 x 3.0 x 200 = 240 cfs.
    // The ends stand above the headwater, so the wetted part is cut from them.
    const double low = 20;
    const Roadway road =
        UserRoad(3.0, {{0, low + 2 * Foot}, {200 * Foot, low}, {400 * Foot, low + 2 * Foot}});
    const RoadFlow flow = RoadOvertoppingFlow(road, low + Foot, 0);
    EXPECT_NEAR(flow.q, 240 * Cfs, 1e-6 * 240 * Cfs);
    EXPECT_NEAR(flow.length, 200 * Foot, 1e-9);
    EXPECT_NEAR(flow.maxDepth, Foot, 1e-12);
}

TEST(RoadOvertoppingTest, NothingFlowsBelowTheCrestOrWithOvertoppingOff) {
    Roadway road = UserRoad(3.0, {{0, 10}, {50, 10}});
    EXPECT_EQ(RoadOvertoppingFlow(road, 10, 0).q, 0);
    EXPECT_EQ(RoadOvertoppingFlow(road, 9, 0).length, 0);
    road.Overtopping = false;
    EXPECT_EQ(RoadOvertoppingFlow(road, 11, 0).q, 0);
}

struct CurveCase {
    RoadSurface surface;
    double x;  // head in ft (Cr) or h / Lr (Cr above 0.15), or ht / h (kt)
    double expected;
};

TEST(RoadOvertoppingTest, CrByHeadAtItsPointsAndBetween) {
    const CurveCase cases[] = {
        {RoadSurface::Paved, 0.0, 2.85},   {RoadSurface::Paved, 0.2, 2.95},
        {RoadSurface::Paved, 0.45, 2.99},  {RoadSurface::Paved, 4.0, 3.05},
        {RoadSurface::Paved, 6.0, 3.05},   {RoadSurface::Gravel, 0.25, 2.6},
        {RoadSurface::Gravel, 1.25, 2.85}, {RoadSurface::Gravel, 2.0, 2.98},
        {RoadSurface::Gravel, 3.5, 3.04},
    };
    // A wide road keeps h / Lr below 0.15.
    for (const CurveCase& c : cases)
        EXPECT_NEAR(RoadCoefficientCr(c.surface, c.x * Foot, 1000), c.expected, 1e-12) << c.x;
}

TEST(RoadOvertoppingTest, CrByHeadOverWidthAbove015) {
    const CurveCase cases[] = {
        {RoadSurface::Paved, 0.2, 3.075},  {RoadSurface::Paved, 0.25, 3.10},
        {RoadSurface::Paved, 0.5, 3.10},   {RoadSurface::Gravel, 0.225, 3.025},
        {RoadSurface::Gravel, 0.30, 3.10}, {RoadSurface::Gravel, 0.16, 2.96},
    };
    for (const CurveCase& c : cases)
        EXPECT_NEAR(RoadCoefficientCr(c.surface, c.x * 2.0, 2.0), c.expected, 1e-12) << c.x;
}

TEST(RoadOvertoppingTest, KtAtItsPointsAndBetween) {
    const CurveCase cases[] = {
        {RoadSurface::Paved, 0.5, 1.0},    {RoadSurface::Paved, 0.875, 0.95},
        {RoadSurface::Paved, 0.93, 0.85},  {RoadSurface::Paved, 0.995, 0.45},
        {RoadSurface::Paved, 1.2, 0.40},   {RoadSurface::User, 0.875, 0.95},
        {RoadSurface::Gravel, 0.7, 1.0},   {RoadSurface::Gravel, 0.815, 0.9775},
        {RoadSurface::Gravel, 0.95, 0.65}, {RoadSurface::Gravel, 1.0, 0.24},
    };
    for (const CurveCase& c : cases)
        EXPECT_NEAR(SubmergenceFactorKt(c.surface, c.x), c.expected, 1e-12) << c.x;
}

TEST(RoadOvertoppingTest, SubmergedLevelCrestTakesKt) {
    // ht / h = 0.9 on a paved road: kt = 0.92; Cr at 1 ft of head on a wide road.
    Roadway road = UserRoad(0, {{0, 10}, {30, 10}});
    road.Surface = RoadSurface::Paved;
    road.TopWidth = 100;
    const double h = Foot;
    const RoadFlow flow = RoadOvertoppingFlow(road, 10 + h, 10 + 0.9 * h);
    const double cr = 3.03 + (1.0 - 0.7) / (4.0 - 0.7) * (3.05 - 3.03);
    EXPECT_NEAR(flow.q, cr * 0.92 * FootCoeff * std::pow(h, 1.5) * 30, 1e-12);
    EXPECT_TRUE(flow.submerged);
}

// The sum over short level segments, each at the head of its middle, that the
// integral is the limit of.
double LevelSegmentSum(const Roadway& road, double hwEl, double twHeadEl, int segments) {
    double q = 0;
    for (std::size_t i = 0; i + 1 < road.Crest.size(); ++i) {
        const CrestPoint& a = road.Crest[i];
        const CrestPoint& b = road.Crest[i + 1];
        const double dx = (b.Station - a.Station) / segments;
        for (int k = 0; k < segments; ++k) {
            const double t = (k + 0.5) / segments;
            const double h = hwEl - (a.Elevation + t * (b.Elevation - a.Elevation));
            if (h > 0)
                q += RoadWeirCoefficient(road, h, twHeadEl - hwEl + h) * std::pow(h, 1.5) * dx;
        }
    }
    return q;
}

TEST(RoadOvertoppingTest, SubmergedGravelSagAgreesWithTheLimitOfLevelSegments) {
    // Every coefficient changes along this crest: Cr by head and by h / Lr,
    // kt over its whole curve as the tailwater drowns the low point.
    Roadway road;
    road.Overtopping = true;
    road.Surface = RoadSurface::Gravel;
    road.TopWidth = 4;
    road.Crest = {{0, 103}, {40, 101.2}, {95, 100}, {160, 100.4}, {200, 102.5}};
    for (const double tw : {99.0, 101.0, 101.5, 101.7}) {
        const double hw = 101.8;
        const RoadFlow flow = RoadOvertoppingFlow(road, hw, tw);
        const double sum = LevelSegmentSum(road, hw, tw, 400000);
        EXPECT_NEAR(flow.q, sum, 1e-6 * sum) << tw;
    }
}

}  // namespace
}  // namespace brookpass
