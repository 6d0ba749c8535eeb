// A run of a crossing: each discharge through the barrels and over the road,
// the barrel's own solution at its share kept for the per-barrel views.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/DischargeSummary.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/Summary.h"
#include "run/Calculate.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxBarrel;

// Three discharges with specified tailwater heads, so that the tailwater of
// a barrel at its share is the crossing's.
Project ThreeDischarges(int barrels) {
    Project p = BoxBarrel(1.5, 2.4, 30, 100.5, 100.25, 0, 0);
    p.NumQ = 3;
    p.Discharge = {0, 1.7, 6.1, 13.3};
    p.TWHeadEl = {0, 100.9, 101.4, 102.2};
    p.Barrels = barrels;
    return p;
}

void SetSagRoad(Project& p) {
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::Paved;
    p.Road.TopWidth = 9;
    p.Road.Crest = {{0, 103.6}, {40, 103.0}, {80, 103.6}};
}

TEST(CrossingRunTest, NBarrelsAtQAreOneBarrelAtQOverN) {
    for (const int n : {2, 3, 5}) {
        Project crossing = ThreeDischarges(n);
        RunResults shared;
        ASSERT_TRUE(RunProject(crossing, shared).ok()) << n;
        Project single = ThreeDischarges(1);
        for (int q = 1; q <= 3; ++q) {
            single.Discharge[q] = crossing.Discharge[q] / n;
        }
        RunResults one;
        ASSERT_TRUE(RunProject(single, one).ok()) << n;
        for (int q = 1; q <= 3; ++q) {
            EXPECT_EQ(shared[q], one[q]) << n << " barrels, discharge " << q;
            const CrossingFlow& c = shared.crossings[q];
            EXPECT_EQ(c.barrels, n);
            EXPECT_EQ(c.q, crossing.Discharge[q]);
            EXPECT_EQ(c.culvertQ, crossing.Discharge[q]);
            EXPECT_EQ(c.barrelQ, crossing.Discharge[q] / n);
            EXPECT_EQ(c.roadQ, 0);
        }
        // The summary keeps the total as entered and judges the barrel at its share.
        const std::vector<DischargeSummary> summary = SummarizeRun(crossing, shared);
        const std::vector<DischargeSummary> oneSummary = SummarizeRun(single, one);
        for (std::size_t i = 0; i < summary.size(); ++i) {
            EXPECT_EQ(summary[i].q, crossing.Discharge[i + 1]);
            EXPECT_EQ(summary[i].governing.hwEl, oneSummary[i].governing.hwEl);
            EXPECT_EQ(summary[i].governing.inletRatingHWEl,
                      oneSummary[i].governing.inletRatingHWEl);
        }
    }
}

TEST(CrossingRunTest, OneBarrelWithoutARoadRunsAsItAlwaysDid) {
    Project p = ThreeDischarges(1);
    RunResults results;
    ASSERT_TRUE(RunProject(p, results).ok());
    const std::string grid = SummaryClipboardText(SummarizeRun(p, results));
    EXPECT_EQ(grid.find(msg::SumRowBarrels), std::string::npos);
    EXPECT_EQ(grid.find(msg::SumRowRoadQ), std::string::npos);
}

TEST(CrossingRunTest, TheRoadTakesWhatTheBarrelsCannotAndTheSummaryShowsIt) {
    Project p = ThreeDischarges(2);
    p.Discharge[3] = 40;
    SetSagRoad(p);
    RunResults results;
    const CommandOutcome outcome = RunProject(p, results);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const CrossingFlow& low = results.crossings[1];
    EXPECT_EQ(low.roadQ, 0);
    EXPECT_EQ(low.culvertQ, p.Discharge[1]);
    const CrossingFlow& high = results.crossings[3];
    EXPECT_GT(high.roadQ, 0);
    EXPECT_GT(high.roadDepth, 0);
    EXPECT_GT(high.roadLength, 0);
    EXPECT_NEAR(high.culvertQ + high.roadQ, 40, 1e-7);
    EXPECT_EQ(high.barrelQ, high.culvertQ / 2);
    // The barrel shown is the barrel at its share.
    EXPECT_EQ(results[3].q, high.barrelQ);

    const std::vector<DischargeSummary> summary = SummarizeRun(p, results);
    const std::string text = SummaryClipboardText(summary);
    for (const char* row : {msg::SumRowBarrels, msg::SumRowBarrelQ, msg::SumRowRoadQ,
                            msg::SumRowRoadDepth, msg::SumRowRoadLength}) {
        EXPECT_NE(text.find(row), std::string::npos) << row;
    }
    const std::vector<std::string>& warnings = summary[2].warnings;
    const std::string overtopped = msg::WarnRoadOvertopped(
        msg::DischargeName(3, 40), PatternText(high.roadDepth, 3), PatternText(high.roadLength, 3));
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), overtopped), warnings.end());
}

TEST(CrossingRunTest, ARoadDrownedByTheTailwaterFailsTheDischarge) {
    Project p = ThreeDischarges(1);
    SetSagRoad(p);
    // A tailwater far over the crest: the road alone passes the discharge.
    p.TWHeadEl[2] = 104.5;
    RunResults results;
    results[1].hwEl = 7;
    const CommandOutcome outcome = RunProject(p, results);
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.message, msg::DischargeFailure(2, p.Discharge[2], msg::FailRoadDrowned));
    EXPECT_EQ(results[1].hwEl, 7);  // nothing half-solved
}

}  // namespace
}  // namespace brookpass
