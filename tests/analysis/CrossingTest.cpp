// A crossing: N barrels at Q are one barrel at Q / N to the last bit, and a
// road balances the rest of the discharge at the barrels' governing headwater.
#include "analysis/Crossing.h"

#include <gtest/gtest.h>

#include <string>

#include "hydraulics/Engine.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxBarrel;

TEST(CrossingTest, BarrelsShareTheDischargeEqually) {
    const Project p = BoxBarrel(1.5, 2.4, 30, 100.5, 100.25, 0, 101.2);
    for (const int n : {1, 2, 3, 7}) {
        for (const double q : {1.3, 4.5, 11.0}) {
            const CrossingSolution c = SolveCrossing(p, n, p.Road, q, 101.2);
            ASSERT_TRUE(c.ok) << c.message;
            const DischargeSolution one = SolveBarrel(p, q / n, 101.2);
            EXPECT_EQ(c.barrel, one) << n << " barrels at " << q;
            EXPECT_EQ(c.barrelQ, q / n);
            EXPECT_EQ(c.culvertQ, q);
            EXPECT_EQ(c.hwEl, GoverningHeadwaterAt(p, q / n, one.hwEl).hwEl);
            EXPECT_EQ(c.road.q, 0);
        }
    }
}

// The box under a paved road with a sag 1 m above its soffit.
Project BoxUnderARoad() {
    Project p = BoxBarrel(1.5, 2.4, 30, 100.5, 100.25, 0, 101.2);
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::Paved;
    p.Road.TopWidth = 10;
    p.Road.Crest = {{0, 103.5}, {40, 103.0}, {80, 103.5}};
    return p;
}

TEST(CrossingTest, TheRoadCarriesWhatTheBarrelsCannot) {
    const Project p = BoxUnderARoad();
    const double q = 30;
    const CrossingSolution c = SolveCrossing(p, 2, p.Road, q, 101.2);
    ASSERT_TRUE(c.ok) << c.message;
    EXPECT_GT(c.road.q, 0);
    EXPECT_GT(c.hwEl, 103.0);
    EXPECT_NEAR(c.culvertQ + c.road.q, q, 1e-8 * q);
    EXPECT_EQ(c.barrelQ, c.culvertQ / 2);
    // The barrels stand at the same headwater as the road.
    const DischargeSolution one = SolveBarrel(p, c.barrelQ, 101.2);
    EXPECT_EQ(c.hwEl, GoverningHeadwaterAt(p, c.barrelQ, one.hwEl).hwEl);
    EXPECT_EQ(c.road.q, RoadOvertoppingFlow(p.Road, c.hwEl, 101.2).q);

    // A discharge the barrels pass below the crest stays off the road.
    const CrossingSolution low = SolveCrossing(p, 2, p.Road, 3, 101.2);
    ASSERT_TRUE(low.ok);
    EXPECT_EQ(low.culvertQ, 3);
    EXPECT_EQ(low.road.q, 0);
}

// Whether or not the scan looks below the balance for another, the barrel's
// solution is the engine's at the barrel's share to the last bit, and the
// balance is the same.
TEST(CrossingTest, TheBarrelIsTheEnginesAtItsShareWhateverTheScanSolvedLast) {
    const Project p = BoxUnderARoad();
    // Off the road, just on it, well over it, and over it with a high tailwater.
    const struct {
        double q;
        double twEl;
    } cases[] = {{3, 101.2}, {16, 101.2}, {30, 101.2}, {50, 101.2}, {30, 103.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.q) + " m3/s at a tailwater of " + std::to_string(c.twEl));
        const CrossingSolution spared = SolveCrossing(p, 2, p.Road, c.q, c.twEl, false);
        const CrossingSolution searched = SolveCrossing(p, 2, p.Road, c.q, c.twEl, true);
        ASSERT_TRUE(spared.ok) << spared.message;
        ASSERT_TRUE(searched.ok) << searched.message;
        EXPECT_EQ(spared.barrel, SolveBarrel(p, spared.barrelQ, c.twEl));
        EXPECT_EQ(searched.barrel, spared.barrel);
        EXPECT_EQ(searched.culvertQ, spared.culvertQ);
        EXPECT_EQ(searched.hwEl, spared.hwEl);
        EXPECT_EQ(searched.road.q, spared.road.q);
    }
}

}  // namespace
}  // namespace brookpass
