// brookpass-calc --size: the candidates as CSV or text with the
// recommendation last, the table being what the sizing gives, and the exit
// status and messages where nothing passes or the input is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analysis/Sizing.h"
#include "cli/Batch.h"
#include "cli/CalcProcess.h"
#include "files/CatalogueFile.h"
#include "model/Messages.h"
#include "output/SizingTable.h"

namespace brookpass {
namespace {

const std::string Example = std::string(BROOKPASS_EXAMPLES) + "/box-trapezoidal-channel.bpf";
const std::string BoxMm = std::string(BROOKPASS_SOURCE_DIR) + "/data/catalogues/box-mm.csv";

TEST(SizeTest, PrintsTheSizingsCandidatesWithTheRecommendationLast) {
    const CalcRun run =
        RunCalc("--size '" + BoxMm + "' --allowable-hw 102.3 --max-barrels 2 --max-velocity 3.5 '" +
                Example + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    SizingCriteria criteria;
    criteria.allowableHwEl = 102.3;
    criteria.maxBarrels = 2;
    criteria.maxVelocity = 3.5;
    const SizingResult result =
        SizeCulvert(RunProjectFile(Example).project, ReadCatalogueFile(BoxMm).sizes, criteria);
    ASSERT_TRUE(result.recommended.has_value());
    EXPECT_EQ(run.out, SizingCsv(result));
    const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind(result.candidates[*result.recommended].size.label + ",", 0), 0u);
    EXPECT_NE(last.find(",recommended,"), std::string::npos);

    const CalcRun text =
        RunCalc("--summary --size '" + BoxMm +
                "' --allowable-hw 102.3 --max-barrels 2 --max-velocity 3.5 '" + Example + "'");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, SizingText(result));
    EXPECT_NE(text.out.find(
                  "\nRecommended: " + CandidateName(result.candidates[*result.recommended]) + "\n"),
              std::string::npos);
}

TEST(SizeTest, NoPassingSizeAndWrongInputFail) {
    const CalcRun none = RunCalc("--size '" + BoxMm + "' --allowable-hw 100.6 '" + Example + "'");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "brookpass-calc: " + Example + ": no size of " + BoxMm +
                            " meets the criteria with up to 1 barrel\n");
    EXPECT_EQ(none.out.find("recommended"), std::string::npos);

    // No flow over the road cannot be judged where the road is never overtopped.
    const CalcRun noRoad =
        RunCalc("--size '" + BoxMm + "' --allowable-hw 103 --no-overtopping '" + Example + "'");
    EXPECT_EQ(noRoad.status, 1);
    EXPECT_EQ(noRoad.err, "brookpass-calc: " + Example + ": " + msg::SizingNoRoad + "\n");
    EXPECT_EQ(noRoad.out, "");

    const std::filesystem::path damaged =
        std::filesystem::temp_directory_path() /
        ("brookpass-size-test-" + std::to_string(getpid()) + ".csv");
    std::ofstream(damaged) << "shape,rise,span,unit\nBox,900,3600,mm\nBox,nine,900,mm\n";
    const CalcRun skipped =
        RunCalc("--size '" + damaged.string() + "' --allowable-hw 103 '" + Example + "'");
    EXPECT_EQ(skipped.status, 1);
    EXPECT_EQ(skipped.err, "brookpass-calc: " + damaged.string() +
                               ": line 3: rise \"nine\" is not a number above 0; the row is "
                               "skipped\nbrookpass-calc: " +
                               damaged.string() +
                               ": a row could not be read: a smaller size may be missing\n");
    EXPECT_NE(skipped.out.find("3600 x 900 mm,1,"), std::string::npos);
    std::filesystem::remove(damaged);

    const std::string usage[] = {
        "--size '" + BoxMm + "' '" + Example + "'",
        "--size '" + BoxMm + "' --allowable-hw 103",
        "--size '" + BoxMm + "' --allowable-hw 103 --max-barrels 10 '" + Example + "'",
        "--size '" + BoxMm + "' --allowable-hw 103 --max-velocity 0 '" + Example + "'",
        "--size '" + BoxMm + "' --allowable-hw 103 --max-hw-over-d x '" + Example + "'",
        "--size '" + BoxMm + "' --allowable-hw 103 --json '" + Example + "'",
        "--size '" + BoxMm + "' --allowable-hw 103 '" + Example + "' '" + Example + "'",
        "--max-barrels 2 '" + Example + "'",
        "--no-overtopping '" + Example + "'",
    };
    for (const std::string& args : usage) {
        EXPECT_EQ(RunCalc(args).status, 2) << args;
    }
    const CalcRun missing = RunCalc("--size /nonexistent.csv --allowable-hw 103 '" + Example + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "brookpass-calc: /nonexistent.csv: No such file or directory\n");
}

// A size whose barrel the project's rules refuse is named and left out; the
// others are sized as ever.
TEST(SizeTest, ASizeTheRulesRefuseIsLeftOut) {
    const std::filesystem::path arches =
        std::filesystem::temp_directory_path() /
        ("brookpass-size-test-arch-" + std::to_string(getpid()) + ".csv");
    std::ofstream(arches) << "shape,rise,span,unit\nArch,1.0,3.0,m\nArch,1.8,3.0,m\n";
    const CalcRun run = RunCalc("--size '" + arches.string() + "' --allowable-hw 1000 '" +
                                std::string(BROOKPASS_EXAMPLES) + "/arch.bpf'");
    std::filesystem::remove(arches);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "brookpass-calc: " + arches.string() +
                           ": line 2: 3.0 x 1.0 m: Culvert rise must be greater than 1/2 the "
                           "width; the size is left out\n");
    EXPECT_EQ(run.out.find("3.0 x 1.0 m"), std::string::npos);
    EXPECT_NE(run.out.find("3.0 x 1.8 m,1,"), std::string::npos);
}

}  // namespace
}  // namespace brookpass
