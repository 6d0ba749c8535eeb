#include "run/Calculate.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

class CalculateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        ResetProject(project);
        testing::SetBoxBoundary(project);
        form = testing::BoxForm();
        // An earlier run's results, which a refused run must leave alone.
        for (int q = 1; q <= MaxDischarges; ++q) {
            results[q].hwEl = 11 * q;
        }
        results[5].regime = FlowRegime::S1JumpS2;
    }

    void ExpectResultsUntouched() const {
        EXPECT_EQ(results[1].hwEl, 11);
        EXPECT_EQ(results[3].hwEl, 33);
    }

    Project project;
    RunResults results;
    ProjectDocument document;
    CulvertFormText form;
};

TEST_F(CalculateTest, ASolvedRunFillsEveryDischargeAndMarksTheZerosAsValues) {
    const CommandOutcome outcome = CalculateResults(form, project, document, results);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(project.ShapeName, "Box");
    for (int q = 1; q <= 3; ++q) {
        // The tailwater was calculated: above the bed by at least a depth.
        EXPECT_GT(project.TWHeadEl[q], 100.1);
        EXPECT_FALSE(results[q].flowDescription().empty());
        // Every discharge has the same stations.
        EXPECT_EQ(results[q].profile.count, results.Stations().count);
        EXPECT_EQ(results[q].profile.x, results.Stations().x);
        EXPECT_NEAR(results[q].freeboard, 100.5 + 1.5 - results[q].hwEl, 1e-9);
        EXPECT_GE(results[q].headLoss, 0);
    }
    EXPECT_EQ(results[4].hwEl, 44);  // slots above NumQ keep the earlier run's
    EXPECT_EQ(results[5].regime, FlowRegime::S1JumpS2);
    // The form was read whole: its zeros are the user's values from now on.
    EXPECT_TRUE(document.StoredZerosShown);
    // Three discharges rising give headwaters that rise.
    EXPECT_LT(results[1].hwEl, results[2].hwEl);
    EXPECT_LT(results[2].hwEl, results[3].hwEl);
}

TEST_F(CalculateTest, SpecifiedHeadsAreUsedUnchanged) {
    project.TWMethod = TWSpecified;
    project.TWHeadEl = {0, 100.6, 101.0, 101.3};
    ASSERT_TRUE(CalculateResults(form, project, document, results).ok());
    EXPECT_EQ(project.TWHeadEl[1], 100.6);
    EXPECT_EQ(project.TWHeadEl[3], 101.3);
}

TEST_F(CalculateTest, ABoxThatIsNotANumberIsReportedBeforeValidation) {
    form.LengthText = "abc";
    project.NumQ = 0;  // validation would fail too
    const CommandOutcome outcome = CalculateResults(form, project, document, results);
    EXPECT_EQ(outcome.kind, OutcomeKind::Input);
    EXPECT_EQ(outcome.title, "Input Error");
    EXPECT_EQ(outcome.message, "Entry for Culvert Length is not a number");
    EXPECT_FALSE(document.StoredZerosShown) << "a reading that stops";
    ExpectResultsUntouched();
}

TEST_F(CalculateTest, ValidationShowsTheLastRuleBroken) {
    form.LengthText = "0";
    project.NumQ = 0;
    const CommandOutcome outcome = CalculateResults(form, project, document, results);
    EXPECT_EQ(outcome.kind, OutcomeKind::Input);
    EXPECT_EQ(outcome.title, "Input Error");
    EXPECT_EQ(outcome.message, msg::RuleNumQ);
    EXPECT_EQ(outcome.brokenRules, 2);
    EXPECT_TRUE(document.StoredZerosShown) << "the form itself was read whole";
    ExpectResultsUntouched();
}

TEST_F(CalculateTest, ATailwaterFailureNamesItsDischargeAndChangesNothing) {
    // A roughness kind no law belongs to (only a damaged file could bring it).
    project.ChnRoughType = 4;
    project.TWHeadEl = {0, 1, 2, 3};
    const CommandOutcome outcome = CalculateResults(form, project, document, results);
    EXPECT_EQ(outcome.kind, OutcomeKind::Calculation);
    EXPECT_EQ(outcome.title, "Calculation Error");
    EXPECT_EQ(outcome.message,
              std::string("Discharge 1 (2 cms) could not be solved: ") + msg::FailTailwater);
    EXPECT_EQ(project.TWHeadEl[1], 1);
    ExpectResultsUntouched();
}

// A roughness height four times the pipe's diameter passes the roughness
// rule, but the method then puts the headwater 2.1 m below the inlet invert.
TEST_F(CalculateTest, AnImpossibleSolutionIsAFailureNamingItsCheck) {
    project.ShapeCode = ShapeRound;
    project.Rise = 0.05;
    project.UsInvertEl = 103;
    project.DsInvertEl = 100;
    project.CulvLength = 20;
    project.CulvRough = 0.2;
    project.CulvRoughType = RoughHeight;
    project.TWMethod = TWSpecified;
    project.NumQ = 2;
    project.Discharge = {0, 0.0001, 0.0002};
    project.TWHeadEl = {0, 100, 100};
    const CommandOutcome outcome = RunProject(project, results);
    EXPECT_EQ(outcome.kind, OutcomeKind::Calculation);
    EXPECT_EQ(outcome.title, "Calculation Error");
    EXPECT_EQ(outcome.message,
              "Discharge 1 (0.0001 cms) could not be solved: the headwater is "
              "below the inlet invert");
    ExpectResultsUntouched();
}

// Each check at its bound: rounding of 1e-9 m passes, more fails.
TEST(PhysicalCheckTest, EachCheckAllowsOnlyRounding) {
    Project p = testing::BoxProject();  // U/S invert 100.5, rise 1.5
    DischargeSolution solved;
    solved.hwEl = 101;
    solved.normalDepth = 0.4;
    solved.criticalDepth = 0.3;
    solved.profile.count = 3;
    solved.profile.y = {0, 0.5, 0.6, 0.7};
    solved.profile.v = {0, 2, 1.8, 1.6};
    struct Case {
        std::function<void(DischargeSolution&)> change;
        const char* failure;
    };
    const Case cases[] = {
        {[](DischargeSolution&) {}, nullptr},
        {[](DischargeSolution& r) { r.hwEl = 100.5 - 0.5e-9; }, nullptr},
        {[](DischargeSolution& r) { r.hwEl = 100.5 - 2e-9; }, msg::FailHeadwaterBelowInvert},
        {[](DischargeSolution& r) { r.profile.y[1] = -0.5e-9; }, nullptr},
        {[](DischargeSolution& r) { r.profile.y[1] = -2e-9; }, msg::FailProfileDepthRange},
        {[](DischargeSolution& r) { r.profile.y[3] = 1.5 + 0.5e-9; }, nullptr},
        {[](DischargeSolution& r) { r.profile.y[3] = 1.5 + 2e-9; }, msg::FailProfileDepthRange},
        // Points beyond the profile's count are not the profile.
        {[](DischargeSolution& r) { r.profile.y[4] = 9; }, nullptr},
        {[](DischargeSolution& r) { r.normalDepth = 0; }, msg::FailNormalDepthNotPositive},
        {[](DischargeSolution& r) { r.criticalDepth = -0.1; }, msg::FailCriticalDepthNotPositive},
        {[](DischargeSolution& r) { r.profile.v[2] = 0; }, msg::FailVelocityNotPositive},
        // The first check broken is named.
        {[](DischargeSolution& r) {
             r.hwEl = 100;
             r.profile.v[1] = -1;
         },
         msg::FailHeadwaterBelowInvert},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        DischargeSolution r = solved;
        cases[i].change(r);
        const char* failure = FailedPhysicalCheck(p, r);
        EXPECT_EQ(std::string(failure ? failure : ""),
                  std::string(cases[i].failure ? cases[i].failure : ""))
            << "case " << i;
    }
}

TEST_F(CalculateTest, RunningTheSameProjectTwiceGivesTheSameResults) {
    ASSERT_TRUE(CalculateResults(form, project, document, results).ok());
    const RunResults first = results;
    Project again = project;
    RunResults fresh;
    ASSERT_TRUE(RunProject(again, fresh).ok());
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(fresh[q].hwEl, first[q].hwEl);
        EXPECT_EQ(fresh[q].flowDescription(), first[q].flowDescription());
        for (int i = 1; i <= first[q].profile.count; ++i) {
            EXPECT_EQ(fresh[q].profile.y[i], first[q].profile.y[i]);
        }
    }
}

}  // namespace
}  // namespace brookpass
