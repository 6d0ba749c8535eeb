#include "analysis/GoverningHeadwater.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "analysis/DischargeSummary.h"
#include "analysis/PerformanceCurve.h"
#include "hydraulics/Engine.h"
#include "run/Calculate.h"
#include "support/RandomProjects.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// A 1.2 m concrete pipe, 12 m long at 0.3 %, Manning n 0.013, entrance loss
// 0.5, discharging freely at 3.5 cms: a mild slope, so the method never
// consults its inlet rating and reports the profile's headwater.
Project ShortMildPipe() {
    Project p = testing::RoundCulvert(1.2);
    p.ShapeName = "Round";
    p.UsInvertEl = 10;
    p.DsInvertEl = 10 - 0.036;
    p.CulvLength = 12;
    p.CulvRoughType = RoughManning;
    p.CulvRough = 0.013;
    p.EntLossCoeff = 0.5;
    p.ExitLossCoeff = 1;
    p.TWMethod = TWSpecified;
    p.NumQ = 1;
    p.Discharge[1] = 3.5;
    p.TWHeadEl[1] = 9;
    return p;
}

std::vector<DischargeSummary> Solve(Project& project) {
    RunResults results;
    EXPECT_TRUE(RunProject(project, results).ok());
    return SummarizeRun(project, results);
}

// The orifice rating above 1.5 D: Cd = 1 / (1 + 0.46^0.5) = 0.595865,
// Cd A = 0.673913, the centroid depth of the full pipe by the method's 20
// trapezoidal strips 0.592919 m (not 0.6 exactly), head = 0.592919 + (3.5 /
// 0.673913 / 19.612^0.5)^2 = 1.968272 m.
// The standard equations for a square edge with headwall (submerged, form
// 1): intensity 1.811 x 3.5 / (1.130973 x 1.2^0.5) = 5.1161, HW/D = 0.0398
// x 5.1161^2 + 0.67 - 0.5 x 0.003 = 1.71024, HW = 2.0523 m.
TEST(GoverningHeadwaterTest, OnAMildSlopeTheInletRatingAndTheCheckCanGovern) {
    Project pipe = ShortMildPipe();
    std::vector<DischargeSummary> summary = Solve(pipe);
    ASSERT_EQ(summary.size(), 1u);
    const GoverningHeadwater& g = summary[0].governing;
    EXPECT_TRUE(summary[0].flowDesc.starts_with("M2")) << summary[0].flowDesc;
    EXPECT_EQ(summary[0].control, GoverningControl::Outlet);
    EXPECT_LT(g.profileHWEl, 11.95);
    EXPECT_NEAR(g.inletRatingHWEl, 11.968272, 0.00005);
    EXPECT_FALSE(g.inletCheckHWEl.has_value());
    EXPECT_EQ(g.source, HeadwaterSource::InletRating);
    EXPECT_EQ(g.hwEl, g.inletRatingHWEl);
    EXPECT_NEAR(summary[0].governingHwOverD, (g.hwEl - 10) / 1.2, 1e-12);
    EXPECT_NEAR(summary[0].governingFreeboard, 11.2 - g.hwEl, 1e-12);

    pipe.InletConfig = "round-concrete-square-headwall";
    summary = Solve(pipe);
    EXPECT_NEAR(*summary[0].governing.inletCheckHWEl, 12.052, 0.002);
    EXPECT_EQ(summary[0].governing.source, HeadwaterSource::InletCheck);
    EXPECT_EQ(summary[0].governing.hwEl, *summary[0].governing.inletCheckHWEl);
    EXPECT_EQ(summary[0].warnings.back().rfind(
                  "Discharge 1 (3.5 cms): the governing headwater, 12.052 m by the inlet check, "
                  "lies 0.1",
                  0),
              0u);
}

// Where the method applied its own rating (steep, " Inlet Control") the
// rating is the governing headwater, equal to the method's; where the
// profile lies highest it governs.
TEST(GoverningHeadwaterTest, TiesGoToTheRatingAndTheProfileGovernsWhereHighest) {
    Project pipe = testing::FallingHeadwaterPipe();
    RunResults results;
    ASSERT_TRUE(RunProject(pipe, results).ok());
    ASSERT_EQ(results[1].flowDescription(), "S2 Inlet Control");
    const GoverningHeadwater atInlet = GoverningHeadwaterAt(pipe, 3.8, results[1].hwEl);
    EXPECT_EQ(atInlet.source, HeadwaterSource::InletRating);
    EXPECT_EQ(atInlet.hwEl, results[1].hwEl);
    const GoverningHeadwater profile = GoverningHeadwaterAt(pipe, 3.8, results[1].hwEl + 1);
    EXPECT_EQ(profile.source, HeadwaterSource::Profile);
    EXPECT_EQ(profile.hwEl, results[1].hwEl + 1);
    EXPECT_STREQ(HeadwaterSourceKey(HeadwaterSource::InletRating), "inlet_rating");
    EXPECT_STREQ(HeadwaterSourceText(HeadwaterSource::InletCheck), "inlet check");
}

// The steep box of the published example below at its three discharges.
Project SteepBox() {
    Project box = testing::BoxBarrel(2.134, 2.134, 60.96, 30.48, 30.48 - 3.048, 11.327, 27);
    box.NumQ = 3;
    box.Discharge = {0, 11.327, 16.99, 19.822};
    box.TWHeadEl = {0, 27, 27, 27};
    return box;
}

// The published steep-box example: a 2.134 m square box 60.96 m long at 5 %,
// inlet invert 30.48 m, 90 and 15 degree wingwall flares, free outfall. The
// equations give 32.862, 33.960 and 34.619 m; the method 32.968 m at the
// smallest discharge, above the check there.
TEST(GoverningHeadwaterTest, SteepBoxWithItsConfigurationGovernsByTheHigherOfEach) {
    Project box = SteepBox();
    box.InletConfig = "box-wingwall-90-15";
    const std::vector<DischargeSummary> summary = Solve(box);
    const double expected[] = {32.968, 33.960, 34.619};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(summary[i].governing.hwEl, expected[i], 0.002) << i;
        EXPECT_EQ(summary[i].control, GoverningControl::Inlet) << summary[i].flowDesc;
    }
    EXPECT_NE(summary[0].governing.source, HeadwaterSource::InletCheck);
    EXPECT_EQ(summary[1].governing.source, HeadwaterSource::InletCheck);
    EXPECT_EQ(summary[2].governing.source, HeadwaterSource::InletCheck);
}

// The capacity at an allowable headwater is found on the governing
// headwater: the submerged equation, HW/D = 0.0400 x (1.811 Q / (2.134 x
// 2.134^1.5))^2 + 0.80 - 0.5 x 0.05, reaches 34.0 m (HW/D 1.64948) at an
// intensity of 4.6757, Q = 17.176 cms; the method's own headwater would
// give more.
TEST(GoverningHeadwaterTest, SteepBoxCapacityIsFoundOnTheGoverningHeadwater) {
    Project box = SteepBox();
    const CurveCapacity method = AllowableAt(box, ComputePerformanceCurve(box, 40), 34).capacity;
    box.InletConfig = "box-wingwall-90-15";
    const PerformanceCurve curve = ComputePerformanceCurve(box, 40);
    const CurveCapacity capacity = AllowableAt(box, curve, 34).capacity;
    ASSERT_EQ(capacity.kind, CapacityKind::Reached);
    EXPECT_NEAR(capacity.q, 17.18, 0.02);
    EXPECT_NEAR(capacity.hwEl, 34, 0.001);
    EXPECT_GT(method.q, capacity.q + 1);
}

// The governing headwater of a solution the barrel gave, whose critical
// depth the inlet check takes instead of searching again, is to the bit the
// one worked out from its discharge and headwater: round pipes with each
// configuration, on both sides of the equations' transition.
TEST(GoverningHeadwaterTest, OfASolutionAsOfItsDischargeAndHeadwater) {
    const char* configs[] = {"round-concrete-square-headwall", "round-cmp-mitered",
                             "round-cmp-headwall"};
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    int checked = 0;
    for (std::uint64_t i = 1; i <= 60; ++i) {
        Project p = RandomProject(11, i);
        if (p.ShapeCode != ShapeRound) {
            continue;
        }
        p.InletConfig = configs[i % 3];
        const PreparedBarrel barrel(p);
        for (int k = 1; k <= p.NumQ; ++k) {
            for (const double scale : {0.2, 1.0, 3.0}) {
                const DischargeSolution s = barrel.Solve(p.Discharge[k] * scale, p.TWHeadEl[k]);
                if (!s.ok()) {
                    continue;
                }
                const GoverningHeadwater of = GoverningHeadwaterOf(barrel, s);
                const GoverningHeadwater at = GoverningHeadwaterAt(barrel, s.q, s.hwEl);
                ASSERT_TRUE(at.inletCheckHWEl.has_value()) << p.InletConfig;
                ASSERT_TRUE(of.inletCheckHWEl.has_value()) << p.InletConfig;
                EXPECT_EQ(bits(*of.inletCheckHWEl), bits(*at.inletCheckHWEl)) << s.q;
                EXPECT_EQ(bits(of.hwEl), bits(at.hwEl)) << s.q;
                EXPECT_EQ(of.source, at.source) << s.q;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace brookpass
