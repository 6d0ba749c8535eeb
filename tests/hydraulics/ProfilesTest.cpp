#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "hydraulics/Stations.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxBarrel;

struct StationCase {
    double length, spacing;
    int count;
    double last3[3];
};

TEST(ProfileStationsTest, TidySpacingWithTheLastStationAtTheInlet) {
    const StationCase cases[] = {
        {1, 0.06, 18, {0.9, 0.96, 1}},
        {12.5, 0.75, 18, {11.25, 12, 12.5}},
        {20, 2, 11, {16, 18, 20}},
        {30, 2, 16, {26, 28, 30}},
        {31, 2, 17, {28, 30, 31}},
        {47.5, 2.5, 20, {42.5, 45, 47.5}},
        {100, 6, 18, {90, 96, 100}},
        {150, 10, 16, {130, 140, 150}},
        // Lengths whose last interval is over a tenth of the spacing after 19
        // whole ones: 21 stations, every one kept.
        {49.21, 2.5, 21, {45, 47.5, 49.21}},
        {143.45, 7.5, 21, {135, 142.5, 143.45}},
    };
    for (const StationCase& c : cases) {
        const StationLayout s = LayStations(c.length);
        EXPECT_NEAR(s.spacing, c.spacing, 1e-12) << c.length;
        ASSERT_EQ(s.count, c.count) << c.length;
        EXPECT_EQ(s.x[1], 0);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(s.x[c.count - 2 + k], c.last3[k], 1e-9) << c.length;
        }
        EXPECT_EQ(s.x[c.count], c.length);
    }
}

class ProfileToolsTest : public ::testing::Test {
  protected:
    // Box 1.5 m high, 2 m wide, 40 m at 1 in 1000, carrying 3 cms.
    Project project = BoxBarrel(1.5, 2.0, 40, 10.04, 10.0, 3.0, 11.2);
    static constexpr double Q = 3, Slope = 0.001;
};

TEST_F(ProfileToolsTest, OutletDepthWithFullExitLossIsTailwaterAboveInvert) {
    const struct {
        double tw, depth;
    } cases[] = {
        {10.5, 0.5},
        {9.7, 0},     // below the invert: free outfall
        {10.005, 0},  // shallower than a centimetre: free outfall
    };
    for (const auto& c : cases) {
        const Solved outlet = OutletDepthFromTailwater(project, Q, c.tw);
        EXPECT_TRUE(outlet.converged) << c.tw;
        EXPECT_NEAR(outlet.value, c.depth, 1e-9) << c.tw;
    }
}

TEST_F(ProfileToolsTest, OutletDepthBalancesEnergyWithoutExitLoss) {
    project.ExitLossCoeff = 0;
    const Solved outlet = OutletDepthFromTailwater(project, Q, 11.0);
    ASSERT_TRUE(outlet.converged);
    const double y = outlet.value;
    const double v = 3 / (2 * y);
    EXPECT_NEAR(y + v * v / (2 * 9.806), 1.0, 0.001);
    EXPECT_GT(y, 0.6122);  // the subcritical root, above critical depth
}

TEST_F(ProfileToolsTest, TailwaterBelowTheLeastOutletEnergyGivesAFreeOutfall) {
    // With half the velocity head recovered, no depth of 3 cms in this box
    // has as little energy as 5 cm above the invert: the iteration falls
    // below a centimetre and stays at 0.
    project.ExitLossCoeff = 0.5;
    EXPECT_EQ(OutletDepthFromTailwater(project, Q, 10.05).value, 0);
}

TEST_F(ProfileToolsTest, OneDirectStepByHand) {
    // An M1 curve falling from 1.2 m to 1.0 m in two steps, upstream.
    const SteppedProfile steps = StepProfile(project, Q, Slope, 0, 1.2, 1.0, 2);
    const auto energyAndSlope = [](double y) {
        const double a = 2 * y, r = a / (2 + 2 * y), v = 3 / a;
        return std::pair{y + v * v / (2 * 9.806), 0.013 * 0.013 * v * v / std::pow(r, 1.3333)};
    };
    const auto [e0, sf0] = energyAndSlope(1.2);
    const auto [e1, sf1] = energyAndSlope(1.1);
    const double dx = (e1 - e0) / ((sf0 + sf1) / 2 - 0.001);
    EXPECT_FALSE(steps.stoppedFull);
    EXPECT_NEAR(steps.points.x[1], dx, 1e-9);
    EXPECT_GT(dx, 0);
    EXPECT_NEAR(steps.points.y[1], 1.1, 1e-12);
    EXPECT_NEAR(steps.points.m[1], 9806 * 1.1 / 2 * 2.2 + 1000 * 3 * 3 / 2.2, 1e-6);
}

// Profiles falling, rising, and stopped full on the way.
const struct StepCase {
    double x0, y0, yEnd;
    int steps;
} StepCases[] = {{0, 1.2, 1.0, 2}, {0, 1.45, 0.99, 17}, {0, 0.6, 0.97, 17}, {5, 1.2, 1.4, 4}};

// Skipping the momentum function changes no distance or depth of a profile.
TEST_F(ProfileToolsTest, StepsWithoutMomentumKeepTheirDistancesAndDepths) {
    for (const StepCase& c : StepCases) {
        const SteppedProfile with = StepProfile(project, Q, Slope, c.x0, c.y0, c.yEnd, c.steps);
        const SteppedProfile without =
            StepProfile(project, Q, Slope, c.x0, c.y0, c.yEnd, c.steps, StepMomentum::Skip);
        EXPECT_EQ(without.stoppedFull, with.stoppedFull) << c.y0 << " to " << c.yEnd;
        EXPECT_EQ(without.points.x, with.points.x) << c.y0 << " to " << c.yEnd;
        EXPECT_EQ(without.points.y, with.points.y) << c.y0 << " to " << c.yEnd;
    }
}

// A point whose momentum is left to be read gets, once read, the very value
// the step computes at once.
TEST_F(ProfileToolsTest, DeferredMomentumIsTheComputedOneToTheBit) {
    for (const StepCase& c : StepCases) {
        const SteppedProfile with = StepProfile(project, Q, Slope, c.x0, c.y0, c.yEnd, c.steps);
        SteppedProfile deferred =
            StepProfile(project, Q, Slope, c.x0, c.y0, c.yEnd, c.steps, StepMomentum::Defer);
        EXPECT_EQ(deferred.points.x, with.points.x) << c.y0 << " to " << c.yEnd;
        EXPECT_EQ(deferred.points.y, with.points.y) << c.y0 << " to " << c.yEnd;
        for (int i = 1; i <= c.steps; ++i) {
            EXPECT_NE(deferred.points.momentum[i], PointMomentum::Known) << i;
            ResolveMomentum(project, Q, deferred.points, i);
            EXPECT_EQ(deferred.points.momentum[i], PointMomentum::Known) << i;
            EXPECT_EQ(deferred.points.m[i], with.points.m[i])
                << c.y0 << " to " << c.yEnd << ", " << i;
        }
    }
}

// Reading a profile through the discharge works out the momentum of just the
// points the reading takes, and reads what the plain reading reads of them.
TEST_F(ProfileToolsTest, ResolvedReadingWorksOutOnlyThePointsRead) {
    ComputedProfile sub;
    for (int i = 1; i <= 20; ++i) {
        sub.x[i] = 2.0 * (i - 1);
        sub.y[i] = 1.4 - 0.02 * i;
        sub.momentum[i] = PointMomentum::Stepped;
    }
    ComputedProfile known = sub;
    for (int i = 1; i <= 20; ++i) {
        ResolveMomentum(project, Q, known, i);
    }
    const ProfilePoint read = SubAt(project, Q, sub, 5);
    const ProfilePoint expected = SubAt(known, 5);
    EXPECT_EQ(read.depth, expected.depth);
    EXPECT_EQ(read.momentum, expected.momentum);
    for (int i = 1; i <= 20; ++i) {
        const bool taken = i == 3 || i == 4;
        EXPECT_EQ(sub.momentum[i] == PointMomentum::Known, taken) << i;
    }
    // A reading of the points falling from the inlet, at and beyond an end.
    ComputedProfile sup;
    for (int i = 1; i <= 20; ++i) {
        sup.x[i] = 38 - 2.0 * (i - 1);
        sup.y[i] = 0.5 + 0.01 * i;
        sup.momentum[i] = PointMomentum::Function;
    }
    ComputedProfile supKnown = sup;
    for (int i = 1; i <= 20; ++i) {
        ResolveMomentum(project, Q, supKnown, i);
    }
    for (double x : {40.0, 35.0, 0.0, -1.0}) {
        EXPECT_EQ(SupAt(project, Q, sup, x).momentum, SupAt(supKnown, x).momentum) << x;
    }
    EXPECT_EQ(supKnown.m[20], MomentumFunction(project, sup.y[20], Q));
}

TEST_F(ProfileToolsTest, RisingStepStoppedAtOnceFillsTheStartAndAFullBarrel) {
    // Above normal depth (0.98 m) the friction slope is below the bed slope,
    // so the surface cannot rise going upstream.
    const SteppedProfile steps = StepProfile(project, Q, Slope, 5, 1.2, 1.4, 4);
    EXPECT_TRUE(steps.stoppedFull);
    const double fullMomentum = MomentumFunction(project, 1.5, 3);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(steps.points.x[i], 5);
        EXPECT_EQ(steps.points.y[i], 1.5);
        EXPECT_EQ(steps.points.m[i], fullMomentum);
    }
}

TEST_F(ProfileToolsTest, InterpolationOfComputedProfiles) {
    ComputedProfile sub, sup;
    for (int i = 1; i <= 20; ++i) {
        sub.x[i] = 2.0 * (i - 1);
        sub.y[i] = 1 + 0.01 * i;
        sub.m[i] = 100.0 * i;
        sup.x[i] = 38 - 2.0 * (i - 1);
        sup.y[i] = 0.5 - 0.01 * i;
        sup.m[i] = 50.0 * i;
    }
    EXPECT_EQ(SubAt(sub, 38).depth, sub.y[20]);
    EXPECT_EQ(SubAt(sub, 45).depth, sub.y[20]);
    EXPECT_NEAR(SubAt(sub, 3).depth, 1.025, 1e-12);
    EXPECT_NEAR(SubAt(sub, 3).momentum, 250, 1e-9);
    EXPECT_EQ(SupAt(sup, 40).depth, sup.y[1]);
    EXPECT_NEAR(SupAt(sup, 35).depth, 0.5 - 0.025, 1e-12);
    EXPECT_NEAR(SupAt(sup, 35).momentum, 125, 1e-9);
    EXPECT_EQ(SupAt(sup, 0).depth, sup.y[20]);
}

TEST(OrificeCoeffTest, OfTheEntranceLoss) {
    const struct {
        double ke, expected;
    } cases[] = {{0.04, 1}, {0.5, 1 / (1 + std::sqrt(0.46))}, {0.02, 1}, {0, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(OrificeCoeff(c.ke), c.expected, 1e-15) << c.ke;
    }
    EXPECT_LT(OrificeCoeff(0.5), 0.6);
}

TEST_F(ProfileToolsTest, BoxEntranceAsAWeir) {
    for (double h : {0.3, 0.9, 1.5}) {
        const double broadCrested = 0.6 * std::sqrt(2 * 9.806) * 2.0 * (2.0 / 3) * std::pow(h, 1.5);
        EXPECT_NEAR(InletWeirFlow(project, h), broadCrested, 0.005 * broadCrested) << h;
    }
}

TEST_F(ProfileToolsTest, InletHeadInterpolatedBetweenWeirAndOrifice) {
    const InletRating rating = BuildInletRating(project);
    const double weirAtRise = rating.q[11];
    const double orifice = rating.q[12];
    EXPECT_EQ(rating.head[11], 1.5);
    EXPECT_EQ(rating.head[12], 2.25);
    // orifice: Cd A (2 g (1.5 D - D / 2))^0.5 for a box, its centroid at mid-height
    const double cd = 1 / (1 + std::sqrt(0.46));
    EXPECT_NEAR(orifice, cd * 3.0 * std::sqrt(19.612 * (2.25 - 0.75)), 1e-9);

    const InletHead between = InletControlHead(project, rating, (weirAtRise + orifice) / 2);
    EXPECT_NEAR(between.head, 1.5 + 0.375, 1e-9);
    EXPECT_TRUE(between.orificeUsed);
    // Below the weir flow at the rise the orifice plays no part.
    const InletHead weir = InletControlHead(project, rating, InletWeirFlow(project, 0.9));
    EXPECT_NEAR(weir.head, 0.9, 1e-9);
    EXPECT_FALSE(weir.orificeUsed);
}

}  // namespace
}  // namespace brookpass
