#include "analysis/DischargeSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <tuple>

#include "analysis/InletCheckUse.h"
#include "hydraulics/InletCheck.h"
#include "run/Calculate.h"
#include "support/RandomProjects.h"
#include "support/SummaryFixture.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;
using SummaryTest = testing::SummaryFixture;

TEST_F(SummaryTest, EachDischargeHasItsControlDepthsAndOutletFlow) {
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[0].control, GoverningControl::Inlet) << "S2 - Normal: critical at the inlet";
    EXPECT_EQ(summary[1].control, GoverningControl::Outlet);
    EXPECT_EQ(summary[2].control, GoverningControl::Inlet);
    EXPECT_NEAR(summary[0].hwDepth, 0.8, 1e-9);
    EXPECT_NEAR(summary[2].hwOverD, 2.5 / 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(summary[2].outletDepth, 1.2);
    EXPECT_DOUBLE_EQ(summary[2].outletVelocity, 2.5);
    EXPECT_DOUBLE_EQ(summary[2].freeboard, -1);
    // A rectangle's hydraulic depth is its depth: F = V / (g y)^0.5.
    ASSERT_TRUE(summary[0].outletFroude.has_value());
    EXPECT_NEAR(*summary[0].outletFroude, 0.903231, 1e-6);
    EXPECT_NEAR(*summary[2].outletFroude, 0.728792, 1e-6);
    // Full at the outlet: no free surface, no Froude number.
    EXPECT_FALSE(summary[1].outletFroude.has_value());
}

TEST_F(SummaryTest, WarningsNameTheDischargeAndTheFacts) {
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    const std::vector<std::vector<std::string>> expected = {
        {"Discharge 1 (2 cms): the tailwater, 99.800 m, lies below the outlet invert, "
         "100.000 m (free outfall)."},
        {"Discharge 2 (4 cms): the headwater (M2 - Full) is 0.100 m lower than at the smaller "
         "discharge of 2 cms (S2 - Normal).",
         "Discharge 2 (4 cms): the governing headwater, 101.583 m by the inlet rating, lies "
         "0.383 m above the method's headwater."},
        {"Discharge 3 (6 cms): the tailwater, 102.500 m, lies above the inlet soffit, 102.000 m.",
         "Discharge 3 (6 cms): HW/D is 1.67, above 1.5; the headwater stands 1.000 m above the "
         "inlet soffit."},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(summary[i].warnings, expected[i]) << "discharge " << i + 1;
    }
    EXPECT_EQ(RunWarnings(summary).size(), 5u);
}

TEST_F(SummaryTest, HeadwaterWarningsFollowTheRatioAndTheFreeboard) {
    struct Case {
        double hwEl;
        const char* warning;  // nullptr: none
    };
    // Inlet invert 100.5, rise 1.5: the soffit at 102, HW/D 1.5 at 102.75.
    const Case cases[] = {
        {102, nullptr},
        {102.25, "Discharge 3 (6 cms): the headwater stands 0.250 m above the inlet soffit."},
        {102.75, "Discharge 3 (6 cms): the headwater stands 0.750 m above the inlet soffit."},
        {102.9,
         "Discharge 3 (6 cms): HW/D is 1.60, above 1.5; the headwater stands 0.900 m above the "
         "inlet soffit."},
    };
    project.TWHeadEl[3] = 101;
    for (const Case& c : cases) {
        results[3].hwEl = c.hwEl;
        results[3].freeboard = 102 - c.hwEl;
        const std::vector<std::string> warnings = SummarizeRun(project, results)[2].warnings;
        if (c.warning == nullptr) {
            EXPECT_TRUE(warnings.empty()) << c.hwEl;
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.hwEl;
        }
    }
}

// The inlet governs wherever the inlet end of the profile is S2 (critical
// depth at the inlet) or the entrance's rating raised the headwater.
TEST(SummaryRunTest, ControlIsInletWhereTheFlowIsCriticalAtTheInlet) {
    for (int i = 0; i < FlowRegimeCount; ++i) {
        const auto regime = static_cast<FlowRegime>(i);
        const bool s2AtInlet = regime == FlowRegime::S2Normal || regime == FlowRegime::S2 ||
                               regime == FlowRegime::S1JumpS2;
        EXPECT_EQ(HeadwaterControl(regime, GoverningControl::Outlet),
                  s2AtInlet ? GoverningControl::Inlet : GoverningControl::Outlet)
            << FlowDescription(regime, GoverningControl::Outlet);
        EXPECT_EQ(HeadwaterControl(regime, GoverningControl::Inlet), GoverningControl::Inlet);
    }
    // A 1.2 m concrete pipe 30 m long at 1 %, discharging freely: S2 at both
    // discharges, the profile's headwater above the entrance's rating.
    Project pipe = testing::FallingHeadwaterPipe();
    pipe.NumQ = 2;
    pipe.Discharge = {0, 1.6, 2.6};
    RunResults results;
    ASSERT_TRUE(RunProject(pipe, results).ok());
    const std::vector<DischargeSummary> summary = SummarizeRun(pipe, results);
    for (const DischargeSummary& s : summary) {
        EXPECT_TRUE(s.flowDesc.starts_with("S2")) << s.flowDesc;
        EXPECT_EQ(s.control, GoverningControl::Inlet) << s.flowDesc;
    }
}

// A calculated tailwater is a head (normal depth plus velocity head); its
// level is the channel's bed plus normal depth. The trapezoidal channel
// (bed 3 m, sides 2:1, n 0.035, slope 0.002) by Manning's equation, solved
// by hand: normal depths 0.62201, 0.95807 and 1.20148 m, velocities 0.75763,
// 0.95541 and 1.07833 m/s.
TEST(SummaryRunTest, ACalculatedTailwaterHasItsLevelAndChannelVelocity) {
    Project box = testing::BoxProject();
    RunResults results;
    ASSERT_TRUE(RunProject(box, results).ok());
    const std::vector<DischargeSummary> summary = SummarizeRun(box, results);
    const double levels[] = {100.62201, 100.95807, 101.20148};
    const double velocities[] = {0.75763, 0.95541, 1.07833};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(summary[i].twLevelEl, levels[i], 0.00005) << i;
        ASSERT_TRUE(summary[i].channelVelocity.has_value());
        EXPECT_NEAR(*summary[i].channelVelocity, velocities[i], 0.00005) << i;
        // The head adds about the velocity head.
        EXPECT_NEAR(summary[i].twHeadEl - summary[i].twLevelEl,
                    velocities[i] * velocities[i] / 19.612, 0.002);
    }
    // A specified tailwater is its own level, with no channel velocity.
    box.TWMethod = TWSpecified;
    const std::vector<DischargeSummary> specified = SummarizeRun(box, results);
    EXPECT_EQ(specified[0].twLevelEl, box.TWHeadEl[1]);
    EXPECT_FALSE(specified[0].channelVelocity.has_value());
}

// An outlet velocity above the allowable one asks for scour protection; at or
// below it, or without one set, nothing is said.
TEST_F(SummaryTest, AnOutletVelocityAboveTheAllowableIsWarnedOf) {
    const std::string warning =
        "Discharge 3 (6 cms): the outlet velocity, 2.500 m/s, exceeds the allowable 2.400 m/s: "
        "scour protection or an energy dissipator is needed at the outlet.";
    const std::pair<std::optional<double>, bool> cases[] = {
        {std::nullopt, false}, {2.4, true}, {2.5, false}, {2.6, false}};
    for (const auto& [allowable, warned] : cases) {
        project.MaxOutletVelocity = allowable;
        const std::vector<std::string> warnings = SummarizeRun(project, results)[2].warnings;
        EXPECT_EQ(std::find(warnings.begin(), warnings.end(), warning) != warnings.end(), warned)
            << allowable.value_or(0);
        if (!warned) {
            for (const std::string& w : warnings) {
                EXPECT_EQ(w.find("outlet velocity"), std::string::npos) << w;
            }
        }
    }
}

// A jump whose outlet depth lies below critical depth: the flow leaves the
// barrel supercritical. At or above critical, or without a jump, nothing.
TEST_F(SummaryTest, AJumpWithASupercriticalOutletIsWarnedOf) {
    project.TWHeadEl[1] = 100.2;  // no warning of its own
    results[1].regime = FlowRegime::S1JumpS2;
    results[1].criticalDepth = 0.442;
    const std::string warning =
        "Discharge 1 (2 cms): the outlet depth, 0.500 m, lies below the critical depth, 0.550 m: "
        "the flow leaves the barrel supercritical and no jump forms inside it.";
    const std::pair<double, bool> cases[] = {{0.442, false}, {0.55, true}};
    for (const auto& [critical, warned] : cases) {
        results[1].criticalDepth = critical;
        const std::vector<std::string> warnings = SummarizeRun(project, results)[0].warnings;
        EXPECT_EQ(std::find(warnings.begin(), warnings.end(), warning) != warnings.end(), warned)
            << critical;
    }
    results[1].regime = FlowRegime::S2;
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    for (const std::string& w : summary[0].warnings) {
        EXPECT_EQ(w.find("no jump"), std::string::npos) << w;
    }
}

TEST(SummaryRunTest, APipeWhoseHeadwaterFallsAsTheDischargeRisesIsWarnedOf) {
    Project project = testing::FallingHeadwaterPipe();
    RunResults results;
    ASSERT_TRUE(RunProject(project, results).ok());
    ASSERT_EQ(results[1].flowDescription(), "S2 Inlet Control");
    ASSERT_EQ(results[2].flowDescription(), "M2 - Full");
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    EXPECT_EQ(summary[0].control, GoverningControl::Inlet);
    EXPECT_EQ(summary[1].control, GoverningControl::Outlet);
    // 3.9 cms is more than the barrel carries at uniform flow, and its
    // headwater lies below that of 3.8 cms.
    const std::vector<std::string>& warnings = summary[1].warnings;
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_EQ(warnings[0],
              "Discharge 2 (3.9 cms): the discharge exceeds the barrel's full-flow capacity, so "
              "the normal depth is held at the rise.");
    EXPECT_EQ(warnings[1].rfind("Discharge 2 (3.9 cms): the headwater (M2 - Full) is 0.10", 0), 0u)
        << warnings[1];
    EXPECT_NE(warnings[1].find("lower than at the smaller discharge of 3.8 cms (S2 Inlet Control)"),
              std::string::npos)
        << warnings[1];
    for (const std::string& warning : summary[0].warnings) {
        EXPECT_EQ(warning.find("full-flow capacity"), std::string::npos) << warning;
    }
}

TEST_F(SummaryTest, EachFallbackOfTheEngineIsWarnedOf) {
    const std::pair<Fallback, const char*> cases[] = {
        {Fallback::NormalDepthAtRise,
         "Discharge 1 (2 cms): the discharge exceeds the barrel's full-flow capacity, so the "
         "normal depth is held at the rise."},
        {Fallback::OrificeCoeffOne,
         "Discharge 1 (2 cms): the entrance loss is below 0.04, so the orifice coefficient is "
         "taken as 1."},
        {Fallback::FreeOutfall,
         "Discharge 1 (2 cms): no outlet depth balances the tailwater, so a free outfall is "
         "taken."},
        {Fallback::NormalDepthBisected,
         "Discharge 1 (2 cms): Newton's method found no normal depth; it was found by bisection."},
        {Fallback::CriticalDepthBisected,
         "Discharge 1 (2 cms): Newton's method found no critical depth; it was found by "
         "bisection."},
        {Fallback::SteepAtNormalDepth,
         "Discharge 1 (2 cms): the critical depth lies within 1 % above the normal depth, so the "
         "steep profile is taken at normal depth from the inlet to the outlet."},
        {Fallback::StepStoppedFull,
         "Discharge 1 (2 cms): a step profile stopped where the surface could rise no further, "
         "and the barrel is taken as full from there."},
    };
    project.TWHeadEl[1] = 100.2;  // no warning of its own
    for (const auto& [fallback, warning] : cases) {
        results[1].fallbacks = {};
        results[1].fallbacks.Add(fallback);
        EXPECT_EQ(SummarizeRun(project, results)[0].warnings, std::vector<std::string>{warning});
    }
}

// With an inlet configuration (45 degree bevels in a headwall, form 2 with
// no slope term) on a 25 m barrel: 4 cms is an intensity of 1.811 x 4 /
// (3 x 1.5^0.5) = 1.9716, HW = 1.5 x 0.495 x 1.9716^0.667 = 1.1677 m, above
// the 101.2 m found; the other two discharges need less than was found.
TEST_F(SummaryTest, AnInletCheckAboveTheResultIsWarnedOf) {
    project.CulvLength = 25;
    project.InletConfig = "box-headwall-bevel-45";
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    EXPECT_EQ(summary[1].warnings.back(),
              "Discharge 2 (4 cms): the governing headwater, 101.668 m by the inlet check, lies "
              "0.468 m above the method's headwater.");
    for (const int q : {0, 2}) {
        for (const std::string& warning : summary[q].warnings) {
            EXPECT_EQ(warning.find("governing"), std::string::npos) << warning;
        }
    }
}

TEST(SummaryRunTest, AnEntranceLossBelowTheOrificeOffsetIsWarnedOfWhereTheOrificeRates) {
    // A steep box whose inlet check rates the entrance as an orifice.
    Project project = testing::BoxBarrel(1.5, 2, 40, 12, 10, 9.5, 9);
    project.EntLossCoeff = 0;
    RunResults results;
    ASSERT_TRUE(RunProject(project, results).ok());
    ASSERT_EQ(results[1].flowDescription().substr(0, 2), "S2");
    EXPECT_EQ(SummarizeRun(project, results)[0].warnings.front(),
              "Discharge 1 (9.5 cms): the entrance loss is below 0.04, so the orifice "
              "coefficient is taken as 1.");
}

TEST(SummaryRunTest, AFreeOutfallOnAMildSlopeLeavesTheOutletAtCriticalFlow) {
    // A flat box discharging freely: the M2 curve ends at critical depth at
    // the outlet, where the Froude number is 1 by definition.
    Project project = testing::BoxBarrel(1.5, 2, 100, 100.05, 100, 2, 99);
    RunResults results;
    ASSERT_TRUE(RunProject(project, results).ok());
    ASSERT_EQ(results[1].flowDescription().substr(0, 2), "M2");
    const DischargeSummary s = SummarizeRun(project, results)[0];
    ASSERT_TRUE(s.outletFroude.has_value());
    EXPECT_NEAR(*s.outletFroude, 1, 0.005);
}

TEST(FroudeNumberTest, RoundPipeAtHalfDepthAndFull) {
    const Project pipe = testing::RoundCulvert(1.2);
    // Half full: A = pi r^2 / 2, T = D, so A/T = pi D / 8.
    const double froude = 2 / std::sqrt(9.806 * M_PI * 1.2 / 8);
    ASSERT_TRUE(FroudeNumberAt(pipe, 0.6, 2).has_value());
    EXPECT_NEAR(*FroudeNumberAt(pipe, 0.6, 2), froude, 1e-4);
    EXPECT_FALSE(FroudeNumberAt(pipe, 1.2, 2).has_value());
    EXPECT_FALSE(FroudeNumberAt(pipe, 1.1995, 2).has_value());
}

// The summary with the barrel its run prepared, which takes each solution's
// critical depth for the inlet check, is to the bit the summary made afresh:
// random culverts, round ones with each inlet configuration, crossings with
// a road.
TEST(SummaryOfItsRunTest, WithTheRunsBarrelAsAfresh) {
    const char* configs[] = {"round-concrete-square-headwall", "round-cmp-mitered",
                             "round-cmp-headwall"};
    const auto bits = [](const std::optional<double>& x) {
        return x ? std::bit_cast<std::uint64_t>(*x) : 0;
    };
    for (std::uint64_t i = 1; i <= 40; ++i) {
        Project p = RandomProject(13, i);
        if (p.ShapeCode == ShapeRound) {
            p.InletConfig = configs[i % 3];
        }
        if (i % 4 == 0) {
            p.Barrels = 2;
            p.Road.Overtopping = true;
            p.Road.TopWidth = 8;
            const double top = p.UsInvertEl + p.Rise * 1.2;
            p.Road.Crest = {{0, top + 1}, {30, top}, {60, top + 1}};
        }
        RunResults results;
        std::optional<PreparedBarrel> barrel;
        if (!RunProject(p, results, barrel).ok()) {
            continue;
        }
        const std::vector<DischargeSummary> own = SummarizeRun(p, results, *barrel);
        const std::vector<DischargeSummary> afresh = SummarizeRun(p, results);
        ASSERT_EQ(own.size(), afresh.size());
        for (std::size_t k = 0; k < own.size(); ++k) {
            EXPECT_EQ(bits(own[k].governing.inletCheckHWEl),
                      bits(afresh[k].governing.inletCheckHWEl))
                << i << " " << k;
            EXPECT_EQ(bits(own[k].governing.hwEl), bits(afresh[k].governing.hwEl)) << i;
            EXPECT_EQ(own[k].governing.source, afresh[k].governing.source) << i;
            EXPECT_EQ(own[k].warnings, afresh[k].warnings) << i;
        }
    }
}

}  // namespace
}  // namespace brookpass
