// Published cases typed in US customary units, as a user in feet and cfs
// would save them, and solved: the engine works in SI and the answers come
// back in feet as the writers show them.
#include <gtest/gtest.h>

#include "analysis/DischargeSummary.h"
#include "files/ProjectFile.h"
#include "output/ShownUnits.h"
#include "run/Calculate.h"

namespace brookpass {
namespace {

Project ReadUsFile(const char* text) {
    Project project;
    ResetProject(project);
    FileWarnings warnings;
    EXPECT_TRUE(ReadProjectText(text, project, warnings));
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(project.Units, UnitSystem::US);
    return project;
}

// The full-flow textbook case: a 4 ft concrete pipe 50 ft long, n 0.012,
// entrance coefficient 0.0965, 125 cfs, the tailwater above the soffit. The
// loss is (1 + Ke + 29 n^2 L / R^1.33) V^2 / 2g = 1.305 x 1.536 = 2.00 ft
// (V = 9.95 ft/s, R = 1 ft).
TEST(CalculateUnitsTest, TheFullFlowTextbookPipeLosesTwoFeet) {
    Project project = ReadUsFile(
        "\"4 ft concrete pipe\",1\r\n"
        "100.1,100,50,.012,.0965,1\r\n"
        "4\r\n"
        "2,1\r\n"
        "125,106\r\n"
        "1,1\r\n"
        "\"units\",\"US\"\r\n");
    RunResults results;
    ASSERT_TRUE(RunProject(project, results).ok());
    const Shown shown(results, UnitSystem::US);
    const RunResults& feet = *shown;
    EXPECT_EQ(feet[1].regime, FlowRegime::Full);
    EXPECT_NEAR(feet[1].hwEl - 106, 2.00, 0.03);
    EXPECT_NEAR(feet[1].headLoss, 2.00, 0.03);
}

// The federal highway manual's steep box example in US units: a 7 ft x 7 ft
// box at 5 %, 200 ft long, a 90 degree headwall with 15 degree wingwalls;
// the chart solution reads 8.14, 11.32 and 13.88 ft of headwater above the
// inlet invert at 400, 600 and 700 cfs. The regression equations give 7.82,
// 11.42 and 13.58 ft, within 0.4 ft.
TEST(CalculateUnitsTest, TheSteepBoxExampleInFeetMeetsThePublishedHeadwaters) {
    Project project = ReadUsFile(
        "\"7 ft box\",4\r\n"
        "100,90,200,.012,.5,1\r\n"
        "7,7\r\n"
        "2,3\r\n"
        "400,89\r\n"
        "600,89\r\n"
        "700,89\r\n"
        "1,1\r\n"
        "\"units\",\"US\"\r\n"
        "\"inlet\",\"box-wingwall-90-15\"\r\n");
    RunResults results;
    ASSERT_TRUE(RunProject(project, results).ok());
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    const Shown shown(summary, UnitSystem::US);
    const std::vector<DischargeSummary>& feet = *shown;
    const double published[] = {8.14, 11.32, 13.88};
    for (int q = 0; q < 3; ++q) {
        const std::optional<double>& hwEl = feet[static_cast<std::size_t>(q)].inletCheckHWEl;
        ASSERT_TRUE(hwEl.has_value()) << q;
        EXPECT_NEAR(*hwEl - 100, published[q], 0.4) << q;
    }
}

}  // namespace
}  // namespace brookpass
