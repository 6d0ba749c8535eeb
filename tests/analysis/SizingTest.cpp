// Sizing: the recommendation is the smallest candidate that meets every
// criterion, checked against the engine solved directly, and a hand-worked
// pipe whose full-flow headwater crosses the allowable between two sizes.
#include "analysis/Sizing.h"

#include <gtest/gtest.h>

#include "analysis/Crossing.h"
#include "files/CatalogueFile.h"
#include "hydraulics/Engine.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// Whether the size with n barrels meets every criterion at every discharge,
// each barrel solved directly at its share of the discharge.
bool MeetsEveryCriterion(const Project& project, const CatalogueSize& size, int n,
                         const SizingCriteria& criteria) {
    Culvert barrel = project;
    barrel.Rise = size.rise;
    barrel.Span = size.span;
    for (int i = 1; i <= project.NumQ; ++i) {
        const double share = project.Discharge[i] / n;
        const DischargeSolution s = SolveBarrel(barrel, share, *SizingTailwater(project, i));
        if (!s.ok()) {
            return false;
        }
        double hw = s.hwEl;
        if (const std::optional<double> check = InletCheckHWElAt(barrel, share)) {
            hw = std::max(hw, *check);
        }
        if (hw > criteria.allowableHwEl ||
            (criteria.maxHwOverD &&
             (hw - barrel.UsInvertEl) / barrel.Rise > *criteria.maxHwOverD) ||
            (criteria.maxVelocity && s.outletVelocity() > *criteria.maxVelocity)) {
            return false;
        }
    }
    return true;
}

TEST(SizingTest, RecommendsTheSmallestCandidateThatMeetsEveryCriterion) {
    const Catalogue catalogue =
        ReadCatalogueFile(std::string(BROOKPASS_SOURCE_DIR) + "/data/catalogues/box-mm.csv");
    ASSERT_EQ(catalogue.error, "");
    struct Case {
        const char* inletConfig;
        SizingCriteria criteria;
    };
    const Case cases[] = {
        {"", {102.2, 1, std::nullopt, std::nullopt}},
        {"", {102.2, 3, 3.0, 1.2}},
        {"box-wingwall-90-15", {102.0, 3, std::nullopt, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria.maxBarrels);
        Project project = testing::BoxProject();
        project.InletConfig = c.inletConfig;
        const SizingResult result = SizeCulvert(project, catalogue.sizes, c.criteria);
        ASSERT_EQ(result.error, "");
        ASSERT_EQ(result.candidates.size(), 65u * static_cast<std::size_t>(c.criteria.maxBarrels));
        ASSERT_TRUE(result.recommended.has_value());
        // Smaller candidates fail, larger ones than the recommendation may fail too.
        EXPECT_GT(*result.recommended, 3u);
        for (std::size_t k = 0; k < result.candidates.size(); ++k) {
            const SizingCandidate& row = result.candidates[k];
            SCOPED_TRACE(row.size.label + " x" + std::to_string(row.barrels));
            if (k > 0) {
                const SizingCandidate& before = result.candidates[k - 1];
                EXPECT_TRUE(before.area < row.area ||
                            (before.area == row.area && before.barrels <= row.barrels));
            }
            const bool meets = MeetsEveryCriterion(project, row.size, row.barrels, c.criteria);
            EXPECT_EQ(row.passes(), meets);
            if (k < *result.recommended) {
                EXPECT_FALSE(meets);
            }
        }
        EXPECT_TRUE(MeetsEveryCriterion(project, result.candidates[*result.recommended].size,
                                        result.candidates[*result.recommended].barrels,
                                        c.criteria));
    }
}

// A 30 m concrete pipe (Manning n 0.013, entrance loss 0.5, exit loss 1)
// with its outlet drowned by a tailwater head of 103.0 m, inverts at 100.01
// and 100.00 m, carrying 2.0 cms: it runs full, and its headwater is
//   HW = TW + (ke + kx) V^2 / 2g + n^2 L V^2 / R^(4/3),   R = D / 4,
// with g = 9.806 m/s2:
//   D 1050 mm: A 0.86590 m2, V 2.30973 m/s, V^2/2g 0.27202 m,
//              R^(4/3) 0.16810, friction 0.16091 m, HW 103.5690 m;
//   D 1200 mm: A 1.13097 m2, V 1.76839 m/s, V^2/2g 0.15945 m,
//              R^(4/3) 0.20082, friction 0.07895 m, HW 103.3181 m.
// An allowable of 103.45 m lies between the two: 1200 mm is the size.
TEST(SizingTest, HandWorkedFullFlowPipePicksTheLargerOfTwoSizes) {
    // The Box barrel's losses and roughness, made round.
    Project project = testing::BoxBarrel(1.2, 1.2, 30, 100.01, 100.0, 2.0, 103.0);
    project.ShapeCode = ShapeRound;
    project.ShapeName = "Round";
    const Catalogue catalogue = ReadCatalogueText(
        "shape,rise,unit\n"
        "Round,1200,mm\n"
        "Round,900,mm\n"
        "Round,1050,mm\n");
    ASSERT_EQ(catalogue.sizes.size(), 3u);
    const SizingResult result =
        SizeCulvert(project, catalogue.sizes, {103.45, 1, std::nullopt, std::nullopt});
    ASSERT_EQ(result.candidates.size(), 3u);
    EXPECT_EQ(result.candidates[0].size.label, "900 mm");
    EXPECT_EQ(result.candidates[1].size.label, "1050 mm");
    EXPECT_EQ(result.candidates[2].size.label, "1200 mm");
    EXPECT_NEAR(result.candidates[1].hwEl, 103.5690, 0.002);
    EXPECT_NEAR(result.candidates[2].hwEl, 103.3181, 0.002);
    EXPECT_NEAR(result.candidates[2].area, 1.13097, 0.0005);
    EXPECT_EQ(result.candidates[1].check, SizingCheck::Headwater);
    EXPECT_DOUBLE_EQ(result.candidates[1].failedQ, 2.0);
    ASSERT_EQ(result.recommended, 2u);
    EXPECT_NEAR(result.candidates[2].outletVelocity, 1.76839, 0.0005);
    EXPECT_NEAR(result.candidates[2].hwOverD, (103.3181 - 100.01) / 1.2, 0.002);

    // Two 900 mm barrels (1.2723 m2) open more than one 1200 mm pipe and come after it.
    const SizingResult two =
        SizeCulvert(project, catalogue.sizes, {103.45, 2, std::nullopt, std::nullopt});
    ASSERT_EQ(two.candidates.size(), 6u);
    ASSERT_EQ(two.recommended, 2u);
    EXPECT_EQ(two.candidates[2].size.label, "1200 mm");
    EXPECT_EQ(two.candidates[2].barrels, 1);
    EXPECT_EQ(two.candidates[3].size.label, "900 mm");
    EXPECT_EQ(two.candidates[3].barrels, 2);
}

TEST(SizingTest, NoSizeOfTheShapeIsAnError) {
    const Catalogue catalogue = ReadCatalogueText("shape,rise,unit\nRound,1200,mm\n");
    const SizingResult result =
        SizeCulvert(testing::BoxProject(), catalogue.sizes, {102, 1, std::nullopt, std::nullopt});
    EXPECT_EQ(result.error, "the catalogue has no Box size");
    EXPECT_FALSE(result.recommended.has_value());
}

TEST(SizingTest, NothingPassesBelowAnAllowableUnderTheInvert) {
    const Catalogue catalogue =
        ReadCatalogueFile(std::string(BROOKPASS_SOURCE_DIR) + "/data/catalogues/box-ft.csv");
    const SizingResult result =
        SizeCulvert(testing::BoxProject(), catalogue.sizes, {100.0, 2, std::nullopt, std::nullopt});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.candidates.size(), 130u);
    EXPECT_FALSE(result.recommended.has_value());
    for (const SizingCandidate& row : result.candidates) {
        EXPECT_EQ(row.check, SizingCheck::Headwater);
    }
}

// Under a road that can be overtopped every candidate is the crossing,
// balanced between its barrels and the road at each discharge: the row holds
// the road's flow at the largest one, and with no flow over the road asked
// for the recommendation is the first candidate whose road stays dry at every
// discharge. Each candidate is checked by solving the crossing directly.
TEST(SizingTest, UnderARoadEachCandidateIsTheBalancedCrossing) {
    Project project = testing::BoxProject();
    project.Road.Overtopping = true;
    project.Road.TopWidth = 12;
    project.Road.Crest = {{0, 102.4}, {30, 101.9}, {60, 102.4}};
    Catalogue catalogue =
        ReadCatalogueFile(std::string(BROOKPASS_SOURCE_DIR) + "/data/catalogues/box-mm.csv");
    ASSERT_EQ(catalogue.error, "");
    // The smaller sizes, where the road's relief decides.
    catalogue.sizes.resize(30);
    constexpr double Allowable = 102.2;
    double recommendedArea[2] = {0, 0};
    for (const bool dry : {false, true}) {
        SCOPED_TRACE(dry);
        const SizingCriteria criteria{Allowable, 2, std::nullopt, std::nullopt, dry};
        const SizingResult result = SizeCulvert(project, catalogue.sizes, criteria);
        ASSERT_EQ(result.error, "");
        ASSERT_TRUE(result.recommended.has_value());
        bool passesOverTheRoad = false;
        for (std::size_t k = 0; k < result.candidates.size(); ++k) {
            const SizingCandidate& row = result.candidates[k];
            SCOPED_TRACE(row.size.label + " x" + std::to_string(row.barrels));
            const Culvert barrel = BarrelOfSize(project, row.size);
            bool meets = true;
            for (int i = 1; i <= project.NumQ; ++i) {
                const CrossingSolution c =
                    SolveCrossing(barrel, row.barrels, project.Road, project.Discharge[i],
                                  *SizingTailwater(project, i));
                if (!c.ok) {
                    meets = false;
                    continue;
                }
                meets = meets && c.hwEl <= Allowable && !(dry && c.road.q > 0);
                if (i == 3) {  // the largest discharge, 7 cms
                    EXPECT_EQ(row.hwEl, c.hwEl);
                    EXPECT_EQ(row.roadQ, c.road.q);
                }
            }
            EXPECT_EQ(row.passes(), meets);
            if (k < *result.recommended) {
                EXPECT_FALSE(meets);
            }
            passesOverTheRoad = passesOverTheRoad || (row.passes() && row.roadQ > 0);
        }
        // Only where the road may carry water does a candidate pass with water on it.
        EXPECT_EQ(passesOverTheRoad, !dry);
        recommendedArea[dry ? 1 : 0] = result.candidates[*result.recommended].area;
    }
    // The road relieves the barrels: keeping it dry takes a larger opening.
    EXPECT_LT(recommendedArea[0], recommendedArea[1]);

    project.Road.Overtopping = false;
    const SizingResult noRoad =
        SizeCulvert(project, catalogue.sizes, {Allowable, 2, std::nullopt, std::nullopt, true});
    EXPECT_EQ(noRoad.error, msg::SizingNoRoad);
    EXPECT_TRUE(noRoad.candidates.empty());
}

// The progress is told after each candidate, and a search stopped by it
// ends with no candidates and says so.
TEST(SizingTest, ProgressIsToldAndCanStopTheSearch) {
    const Catalogue catalogue = ReadCatalogueText(
        "shape,rise,span,unit\nBox,900,1200,mm\nBox,1200,1200,mm\nBox,1500,1800,mm\n");
    const SizingCriteria criteria{102.2, 2, std::nullopt, std::nullopt};
    std::vector<std::size_t> told;
    const SizingResult whole = SizeCulvert(testing::BoxProject(), catalogue.sizes, criteria,
                                           [&](std::size_t done, std::size_t total) {
                                               EXPECT_EQ(total, 6u);
                                               told.push_back(done);
                                               return true;
                                           });
    EXPECT_EQ(whole.candidates.size(), 6u);
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    const SizingResult stopped =
        SizeCulvert(testing::BoxProject(), catalogue.sizes, criteria,
                    [](std::size_t done, std::size_t) { return done < 2; });
    EXPECT_EQ(stopped.error, msg::SizingStopped);
    EXPECT_TRUE(stopped.candidates.empty());
    EXPECT_FALSE(stopped.recommended.has_value());
}

}  // namespace
}  // namespace brookpass
