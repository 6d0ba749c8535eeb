// Every flow description reached by a small Box culvert of its own, checked
// against values worked out by hand from the box's closed forms: a 2 m wide,
// 1.5 m high box, Manning n 0.013, entrance loss 0.5, exit loss 1.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "files/ProjectFile.h"
#include "hydraulics/Engine.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Section.h"
#include "model/Messages.h"
#include "run/Calculate.h"
#include "support/RandomProjects.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxBarrel;
using testing::RegimeCase;
using testing::RegimeCaseOf;
using testing::RegimeCases;
using testing::RegimeProject;

constexpr double B = 2.0, D = 1.5, N = 0.013, Ke = 0.5, G = 9.806;

double BoxCritical(double q) {
    return std::cbrt(q * q / (G * B * B));
}

// Uniform flow in the open box by Manning, solved by bisection.
double BoxNormal(double q, double slope) {
    double lo = 1e-6, hi = D;
    for (int i = 0; i < 100; ++i) {
        const double y = (lo + hi) / 2;
        const double a = B * y, r = a / (B + 2 * y);
        (a / N * std::pow(r, 0.6667) * std::sqrt(slope) < q ? lo : hi) = y;
    }
    return (lo + hi) / 2;
}

// Headwater from the depth at the inlet: depth plus velocity head and entrance loss.
double InletEnergy(double usInvert, double y, double q) {
    const double v = q / (B * y);
    return usInvert + y + (1 + Ke) * v * v / (2 * G);
}

// Pipe flow: tailwater plus exit, entrance and Manning friction losses.
double FullFlowHead(double tw, double q, double length) {
    const double a = B * D, r = a / (2 * B + 2 * D), v = q / a;
    const double friction = 2 * G * N * N * length / std::pow(r, 4.0 / 3);
    return tw + v * v * (1 + Ke + friction) / (2 * G);
}

double FullFrictionSlope(double q, double exponent) {
    const double a = B * D, r = a / (2 * B + 2 * D), v = q / a;
    return N * N * v * v / std::pow(r, exponent);
}

// Discharge 1 of the project with its tailwater.
DischargeSolution Solve(const Project& p) {
    return SolveBarrel(p, p.Discharge[1], p.TWHeadEl[1]);
}

// Discharge 1 as the engine's steps read it.
DischargeFlow FlowOf(const Project& p) {
    DischargeFlow flow;
    flow.q = p.Discharge[1];
    flow.tw = p.TWHeadEl[1];
    flow.slope = (p.UsInvertEl - p.DsInvertEl) / p.CulvLength;
    flow.yn = NormalDepth(p, flow.q, flow.slope).depth;
    flow.yc = CriticalDepth(p, flow.q).depth;
    return flow;
}

// What every solution must satisfy, whatever its regime.
void ExpectConsistent(const Project& p, const DischargeSolution& s, const char* desc) {
    ASSERT_TRUE(s.ok()) << s.failure;
    EXPECT_EQ(s.flowDescription(), desc);
    EXPECT_EQ(s.profile.x[1], 0);
    EXPECT_EQ(s.profile.x[s.profile.count], p.CulvLength);
    EXPECT_DOUBLE_EQ(s.headLoss, std::max(0.0, s.hwEl - p.TWHeadEl[1]));
    EXPECT_DOUBLE_EQ(s.freeboard, p.UsInvertEl + D - s.hwEl);
    for (int i = 1; i <= s.profile.count; ++i) {
        EXPECT_NEAR(s.profile.v[i], p.Discharge[1] / (B * s.profile.y[i]), 1e-12);
    }
}

// The shared Box culvert of a flow description.
Project Regime(const std::string& flowDesc) {
    return RegimeProject(RegimeCaseOf(flowDesc));
}

TEST(SolveBarrelTest, EachRegimeCaseGivesItsFlowDescriptionConsistently) {
    for (const RegimeCase& c : RegimeCases) {
        SCOPED_TRACE(c.flowDesc);
        const Project p = RegimeProject(c);
        ExpectConsistent(p, Solve(p), c.flowDesc.c_str());
    }
}

TEST(SolveBarrelTest, FullFlowWhenTheTailwaterDrownsTheInlet) {
    const Project p = Regime(msg::FlowFull);
    const DischargeSolution s = Solve(p);
    EXPECT_NEAR(s.hwEl, FullFlowHead(12, 3, 40), 1e-6);
    EXPECT_NEAR(s.headLoss, s.hwEl - 12, 1e-12);
    for (int i = 1; i <= s.profile.count; ++i) {
        EXPECT_EQ(s.profile.y[i], D);
        EXPECT_DOUBLE_EQ(s.profile.v[i], 1.0);
    }
}

TEST(SolveBarrelTest, TailwaterExactlyAtTheInletSoffitIsNotFullFlow) {
    const Project atSoffit = BoxBarrel(D, B, 40, 10.2, 10, 3, 11.7);
    EXPECT_EQ(Solve(atSoffit).flowDescription(), msg::FlowFullS1);
    const Project above = BoxBarrel(D, B, 40, 10.2, 10, 3, 11.7 + 1e-9);
    EXPECT_EQ(Solve(above).flowDescription(), msg::FlowFull);
}

TEST(SolveBarrelTest, FullFlowFromASubmergedOutletOnAMildSlope) {
    // 3 cm over the outlet soffit keeps the barrel full for 0.03 / (S0 - Sf)
    // metres, more than its 40 m.
    const Project p = BoxBarrel(D, B, 40, 10.04, 10, 3, 11.53);
    EXPECT_GT(0.03 / (0.001 - FullFrictionSlope(3, 1.333)), 40);
    const DischargeSolution s = Solve(p);
    ExpectConsistent(p, s, msg::FlowFull);
    EXPECT_NEAR(s.hwEl, FullFlowHead(11.53, 3, 40), 1e-6);
}

TEST(SolveBarrelTest, FullFlowAfterAFreeOutfallStartsFromTheOutletSoffit) {
    // Critical depth reaches the crown on a mild slope: the barrel runs full
    // although the tailwater lies far below the outlet.
    const Project p = BoxBarrel(D, B, 40, 10.04, 10, 12, 9);
    const DischargeSolution s = Solve(p);
    ExpectConsistent(p, s, msg::FlowFull);
    EXPECT_NEAR(s.hwEl, FullFlowHead(10 + D, 12, 40), 1e-6);
    EXPECT_GT(s.hwEl, p.UsInvertEl + D);
    EXPECT_NEAR(s.headLoss, s.hwEl - 9, 1e-12);
}

TEST(SolveBarrelTest, NormalWhenTheTailwaterHoldsNormalDepth) {
    const double yn = BoxNormal(3, 0.001);
    const Project p = Regime(msg::FlowNormal);
    const DischargeSolution s = Solve(p);
    EXPECT_NEAR(s.normalDepth, yn, 0.001);
    EXPECT_NEAR(s.criticalDepth, BoxCritical(3), 0.001);
    for (int i = 1; i <= s.profile.count; ++i) {
        EXPECT_EQ(s.profile.y[i], s.normalDepth);
    }
    EXPECT_NEAR(s.hwEl, InletEnergy(10.4, yn, 3), 0.002);
}

TEST(SolveBarrelTest, M1CurvesFromAHighTailwater) {
    const double yn = BoxNormal(3, 0.001);
    {
        const DischargeSolution s = Solve(Regime(msg::FlowM1Normal));
        EXPECT_NEAR(s.profile.y[1], 1.2, 1e-9);
        EXPECT_EQ(s.profile.y[s.profile.count], s.normalDepth);
        EXPECT_NEAR(s.hwEl, InletEnergy(13, yn, 3), 0.002);
    }
    {
        const DischargeSolution s = Solve(Regime(msg::FlowM1));
        const double yIn = s.profile.y[s.profile.count];
        EXPECT_GT(yIn, 1.01 * yn);
        EXPECT_LT(yIn, 1.2);  // the M1 surface falls towards normal depth upstream
        EXPECT_NEAR(s.hwEl, InletEnergy(10.04, yIn, 3), 1e-9);
    }
}

TEST(SolveBarrelTest, M2CurvesFromCriticalDepthAtAFreeOutfall) {
    const double yc = BoxCritical(3);
    const double yn = BoxNormal(3, 0.001);
    {
        const DischargeSolution s = Solve(Regime(msg::FlowM2Normal));
        EXPECT_NEAR(s.profile.y[1], yc, 0.001);
        EXPECT_NEAR(s.hwEl, InletEnergy(11, yn, 3), 0.002);
    }
    {
        const DischargeSolution s = Solve(Regime(msg::FlowM2));
        const double yIn = s.profile.y[s.profile.count];
        EXPECT_GT(yIn, yc);
        EXPECT_LT(yIn, 0.99 * yn);
        EXPECT_NEAR(s.hwEl, InletEnergy(10.04, yIn, 3), 1e-9);
    }
}

TEST(SolveBarrelTest, M2FullAddsTheFullPartsFrictionLessItsFall) {
    // At 1 in 10000 the full box carries only 1.3 cms: normal depth is the rise.
    const Project p = Regime(msg::FlowM2Full);
    const DischargeSolution s = Solve(p);
    EXPECT_EQ(s.normalDepth, D);
    // The M2 curve from critical depth at the free outfall: 18 steps up to
    // 0.99 of the rise, its last step the start of the full part.
    const DischargeFlow flow = FlowOf(p);
    const double curveEnd = StepProfile(p, 3, 0.0001, 0, flow.yc, 0.99 * D, 18).points.x[18];
    const double fullPart = 2000 - curveEnd;
    ASSERT_GT(fullPart, 0);
    const double v = 3 / (B * D);
    EXPECT_NEAR(
        s.hwEl,
        10.2 + fullPart * (FullFrictionSlope(3, 1.3333) - 0.0001) + D + (1 + Ke) * v * v / (2 * G),
        1e-9);
    EXPECT_EQ(s.profile.y[s.profile.count], D);
}

TEST(SolveBarrelTest, FullNearTheOutletThenM1) {
    const double fullLength = 0.1 / (0.001 - FullFrictionSlope(3, 1.333));
    {
        const DischargeSolution s = Solve(Regime(msg::FlowFullM1Normal));
        int i = 1;
        for (; s.profile.x[i] <= fullLength; ++i) {
            EXPECT_EQ(s.profile.y[i], D) << "station " << s.profile.x[i];
        }
        EXPECT_LT(s.profile.y[i], D) << "the first station past the full part";
        EXPECT_NEAR(s.hwEl, InletEnergy(12, BoxNormal(3, 0.001), 3), 0.002);
    }
    {
        const DischargeSolution s = Solve(Regime(msg::FlowFullM1));
        EXPECT_EQ(s.profile.y[1], D);
        const double yIn = s.profile.y[s.profile.count];
        EXPECT_NEAR(s.hwEl, InletEnergy(11, yIn, 3), 1e-9);
    }
}

TEST(SolveBarrelTest, S2CurvesFromCriticalDepthAtTheInlet) {
    const double yc = BoxCritical(3);
    {
        const DischargeSolution s = Solve(Regime(msg::FlowS2Normal));
        EXPECT_NEAR(s.profile.y[s.profile.count], yc, 0.001);
        EXPECT_NEAR(s.profile.y[1], BoxNormal(3, 0.005), 0.001);
        EXPECT_NEAR(s.hwEl, InletEnergy(10.2, yc, 3), 0.002);
    }
    {
        const DischargeSolution s = Solve(Regime(msg::FlowS2));
        EXPECT_GT(s.profile.y[1], 1.01 * BoxNormal(3, 0.05));
        EXPECT_LT(s.profile.y[1], yc);
        EXPECT_NEAR(s.hwEl, InletEnergy(10.5, yc, 3), 0.002);
    }
}

TEST(SolveBarrelTest, S2BarelySteepIsNormalBelowTheInlet) {
    // Normal depth within 1 % below critical: the S2 curve is too short to
    // step, and the barrel runs at normal depth below the inlet.
    const double slope = 0.00375;  // just steeper than critical for 3 cms
    const double yn = BoxNormal(3, slope);
    ASSERT_LT(yn, BoxCritical(3));
    ASSERT_GT(1.01 * yn, BoxCritical(3));
    const Project p = BoxBarrel(D, B, 100, 10 + 100 * slope, 10, 3, 9);
    const DischargeSolution s = Solve(p);
    ExpectConsistent(p, s, msg::FlowS2Normal);
    for (int i = 1; i < s.profile.count; ++i) {
        EXPECT_NEAR(s.profile.y[i], yn, 0.001) << "station " << s.profile.x[i];
    }
    EXPECT_LT(s.profile.y[s.profile.count], D);
}

TEST(SolveBarrelTest, S1WhenTheTailwaterDrivesSubcriticalFlowUpTheBarrel) {
    {
        const DischargeSolution s = Solve(Regime(msg::FlowS1));
        EXPECT_NEAR(s.profile.y[1], 1.0, 1e-9);
        EXPECT_NEAR(s.hwEl, InletEnergy(10.2, s.profile.y[s.profile.count], 3), 1e-9);
    }
    {
        const Project p = Regime(msg::FlowFullS1);
        const DischargeSolution s = Solve(p);
        const double fullLength = 0.1 / (0.005 - FullFrictionSlope(3, 1.3333));
        EXPECT_NEAR(SubcriticalFromOutlet(p, FlowOf(p), 1.6).fullLength, fullLength, 1e-9);
        for (int i = 1; s.profile.x[i] <= fullLength; ++i) {
            EXPECT_EQ(s.profile.y[i], D);
        }
    }
}

TEST(SolveBarrelTest, HydraulicJumpWhereMomentumBalances) {
    const Project p = Regime(msg::FlowS1JumpS2);
    const DischargeSolution s = Solve(p);
    EXPECT_NEAR(s.profile.y[1], 0.8, 1e-9);
    EXPECT_NEAR(s.profile.y[s.profile.count], BoxCritical(3), 0.001);
    EXPECT_NEAR(s.hwEl, InletEnergy(10.5, BoxCritical(3), 3), 0.002);

    // At the toe the subcritical momentum exceeds the supercritical one plus
    // the weight of the jump on the slope; a metre upstream it did not.
    const auto momentum = [](double y) { return 9806 * B * y * y / 2 + 1000 * 9.0 / (B * y); };
    const auto weight = [](double y2, double y1) {
        return 9806 * 6 * (y2 - y1) * (B * y1 + B * y2) / 2 * 0.005;
    };
    const DischargeFlow flow = FlowOf(p);
    const ComputedProfile sup = SupercriticalFromInlet(p, flow).points;
    const ComputedProfile sub = SubcriticalFromOutlet(p, flow, 0.8).points;
    const JumpLocation jump = LocateJump(p, flow, sub, sup);
    ASSERT_GT(jump.x, 0);
    const double below = SubAt(sub, jump.x).depth;
    const double aboveUpstream = SupAt(sup, jump.x + 1).depth;
    const double belowUpstream = SubAt(sub, jump.x + 1).depth;
    EXPECT_GT(momentum(below), momentum(jump.y1) + weight(below, jump.y1));
    EXPECT_LE(momentum(belowUpstream),
              momentum(aboveUpstream) + weight(belowUpstream, aboveUpstream));
    EXPECT_LT(jump.y1, BoxCritical(3));
    EXPECT_GT(below, BoxCritical(3));
    EXPECT_NEAR(jump.length, 6 * (below - jump.y1), 1e-12);
}

TEST(SolveBarrelTest, InletControlAsAnOrifice) {
    const DischargeSolution s = Solve(Regime(std::string(msg::FlowS2) + msg::FlowInletControl));
    const double cd = 1 / (1 + std::sqrt(0.9 - 0.04));
    const double root = 9.5 / (cd * B * D) / std::sqrt(19.612);
    EXPECT_NEAR(s.hwEl, 12 + D / 2 + root * root, 1e-9);
    EXPECT_NEAR(s.freeboard, 12 + D - s.hwEl, 1e-12);
}

TEST(SolveBarrelTest, EveryShapeSolvesTheSameDischargeFinitely) {
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        Project p = BoxBarrel(D, B, 49.21, 10.3, 10, 2.5, 10.6);
        p.ShapeCode = shape;
        p.TopRadius = 1.5;
        p.UserCulvCount = 3;
        p.UserCulvDepth = {0, 0, 0.5, D};
        p.UserCulvTopWidth = {0, 1, 2, 2};
        const DischargeSolution s = Solve(p);
        ASSERT_TRUE(s.ok()) << shape << ": " << s.failure;
        EXPECT_EQ(s.profile.count, 21) << shape;
        for (int i = 1; i <= s.profile.count; ++i) {
            EXPECT_GE(s.profile.y[i], 0);
            EXPECT_LE(s.profile.y[i], D);
        }
    }
}

TEST(SolveBarrelTest, NonFiniteResultIsReportedNamingWhatFailed) {
    // A user section of no width has no flow area: every velocity is infinite.
    Project p = BoxBarrel(D, B, 40, 10.2, 10, 3, 9);
    p.ShapeCode = ShapeUser;
    p.UserCulvCount = 2;
    p.UserCulvDepth = {0, 0, 1.5};
    p.UserCulvTopWidth = {0, 0, 0};
    const DischargeSolution s = SolveBarrel(p, 1.5, 9);
    ASSERT_FALSE(s.ok());
    EXPECT_STREQ(s.failure, msg::FailVelocity);
}

// A stored random culvert that reaches the engine's fallbacks, run whole.
struct StoredRun {
    Project project;
    RunResults results;
};

StoredRun RunStored(const std::string& name) {
    StoredRun run;
    ResetProject(run.project);
    const std::string path =
        std::string(BROOKPASS_SOURCE_DIR) + "/tests/data/golden/random/" + name;
    EXPECT_TRUE(ReadProjectFile(path, run.project)) << path;
    const CommandOutcome outcome = RunProject(run.project, run.results);
    EXPECT_TRUE(outcome.ok()) << name << ": " << outcome.message;
    return run;
}

TEST(FallbackTest, EachIsRecordedForTheDischargeThatTookIt) {
    const struct {
        const char* file;
        int q;
        Fallback fallback;
    } cases[] = {
        {"random-1-000021.bpf", 1, Fallback::FreeOutfall},
        {"random-1-000002.bpf", 2, Fallback::NormalDepthBisected},
        {"random-1-000048.bpf", 1, Fallback::CriticalDepthBisected},
        {"random-1-000002.bpf", 1, Fallback::NormalDepthAtRise},
        {"random-1-000009.bpf", 3, Fallback::SteepAtNormalDepth},
        {"random-1-000347.bpf", 3, Fallback::StepStoppedFull},
    };
    for (const auto& c : cases) {
        const StoredRun run = RunStored(c.file);
        FallbackSet only;
        only.Add(c.fallback);
        EXPECT_EQ(run.results[c.q].fallbacks, only) << c.file << " discharge " << c.q;
    }
}

TEST(FallbackTest, OrificeCoefficientOfOneOnlyWhereTheOrificeGivesTheInletHead) {
    // 9.5 cms pass the entrance between the weir flow at the rise and the
    // orifice point; with no entrance loss the coefficient is 1.
    Project p = Regime(std::string(msg::FlowS2) + msg::FlowInletControl);
    p.EntLossCoeff = 0;
    const DischargeSolution orifice = Solve(p);
    ASSERT_TRUE(orifice.ok());
    EXPECT_TRUE(orifice.fallbacks.Has(Fallback::OrificeCoeffOne));

    p.EntLossCoeff = 0.04;  // the coefficient's own formula gives 1 here
    EXPECT_FALSE(Solve(p).fallbacks.Has(Fallback::OrificeCoeffOne));

    // A steep slope whose inlet head comes from the weir part of the rating.
    Project weir = Regime(msg::FlowS2Normal);
    weir.EntLossCoeff = 0;
    const DischargeSolution s = Solve(weir);
    ASSERT_EQ(s.flowDescription(), msg::FlowS2Normal);
    EXPECT_TRUE(s.fallbacks.Empty());
}

TEST(SolveBarrelTest, NothingPassesFromOneDischargeToTheNext) {
    // The discharges of this culvert take different fallbacks; solved in
    // the opposite order, each gives what the run gave it.
    const StoredRun run = RunStored("random-1-000002.bpf");
    for (int q = run.project.NumQ; q >= 1; --q) {
        const DischargeSolution s =
            SolveBarrel(run.project, run.project.Discharge[q], run.project.TWHeadEl[q]);
        ASSERT_TRUE(s.ok()) << s.failure;
        EXPECT_EQ(s.hwEl, run.results[q].hwEl) << q;
        EXPECT_EQ(s.regime, run.results[q].regime) << q;
        EXPECT_EQ(s.fallbacks, run.results[q].fallbacks) << q;
        EXPECT_EQ(s.profile, run.results[q].profile) << q;
    }
}

// The barrel alone, with no channel, discharge list or description, solves
// at any discharge and tailwater: at the run's discharges it gives the run's
// solutions to the last bit, and between them a solution of its own.
TEST(SolveBarrelTest, TheBarrelAloneSolvesAtADischargeAndTailwater) {
    const StoredRun run = RunStored("random-1-000009.bpf");
    const Culvert barrel = run.project;
    for (int q = 1; q <= run.project.NumQ; ++q) {
        const DischargeSolution s =
            SolveBarrel(barrel, run.project.Discharge[q], run.project.TWHeadEl[q]);
        const DischargeSolution& solved = run.results[q];
        EXPECT_EQ(s.q, run.project.Discharge[q]);
        EXPECT_EQ(s.twHeadEl, run.project.TWHeadEl[q]);
        EXPECT_EQ(s.regime, solved.regime) << q;
        EXPECT_EQ(s.control, solved.control) << q;
        for (double DischargeSolution::*value :
             {&DischargeSolution::slope, &DischargeSolution::normalDepth,
              &DischargeSolution::criticalDepth, &DischargeSolution::hwEl,
              &DischargeSolution::headLoss, &DischargeSolution::freeboard}) {
            EXPECT_EQ(s.*value, solved.*value) << q;
        }
        EXPECT_EQ(s.profile, solved.profile) << q;
        EXPECT_EQ(s.fallbacks, solved.fallbacks) << q;
    }
    const double between = (run.project.Discharge[1] + run.project.Discharge[2]) / 2;
    const double tailwater = (run.project.TWHeadEl[1] + run.project.TWHeadEl[2]) / 2;
    const DischargeSolution s = SolveBarrel(barrel, between, tailwater);
    ASSERT_TRUE(s.ok()) << s.failure;
    EXPECT_GT(s.hwEl, barrel.UsInvertEl);
    EXPECT_EQ(s.profile.x[s.profile.count], barrel.CulvLength);
}

// A barrel prepared once gives, bit for bit, what the engine gives it afresh
// at each discharge: every flow description of the box, and random culverts
// of every shape at their own discharges and at ones that pass the entrance
// as an orifice (above the rating's top point) and between the weir points;
// whatever reach the rating was built for, discharges beyond it included.
TEST(PreparedBarrelTest, SolvesAndRatesAsTheBarrelSolvedAfresh) {
    std::vector<Project> barrels;
    for (const RegimeCase& c : RegimeCases) {
        barrels.push_back(RegimeProject(c));
    }
    for (std::uint64_t i = 1; i <= 40; ++i) {
        barrels.push_back(RandomProject(7, i));
    }
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (const Project& p : barrels) {
        for (const double reach : {HUGE_VAL, p.Discharge[1], 0.0}) {
            const PreparedBarrel prepared(p, reach);
            for (int k = 1; k <= p.NumQ; ++k) {
                for (const double scale : {1.0, 0.37, 4.0, 25.0}) {
                    const double q = p.Discharge[k] * scale;
                    const DischargeSolution afresh = SolveBarrel(p, q, p.TWHeadEl[k]);
                    const DischargeSolution once = prepared.Solve(q, p.TWHeadEl[k]);
                    EXPECT_EQ(once, afresh) << p.ShapeName << " q " << q << " reach " << reach;
                    EXPECT_EQ(bits(once.hwEl), bits(afresh.hwEl)) << p.ShapeName << " q " << q;
                    EXPECT_EQ(bits(prepared.InletRatingHead(q)), bits(InletRatingHead(p, q)))
                        << p.ShapeName << " q " << q << " reach " << reach;
                }
            }
        }
    }
}

}  // namespace
}  // namespace brookpass
