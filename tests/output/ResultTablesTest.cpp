/*
 * Pins the text of the results and profile grids cell by cell, then the arithmetic of their column
 * widths, their rounding and the two-pane layout. Each grid test starts from one fixture of
 * hand-picked results, changes the project or the results, and builds the grids again to read the
 * change off the cells. Discharges and stations count from 1, so slot 0 of their lists is filler
 * and a grid column can share the number of its discharge. The US test turns project and results
 * to SI together; a grid built between the two steps would mix units.
 */
#include "output/ResultTables.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "model/Units.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// Two discharges on a 50 m barrel with three stations; every result is a
// hand-picked value, so each cell's text can be read off directly.
class ResultTablesTest : public ::testing::Test {
  protected:
    // Slot 0 of Discharge and TWHeadEl is filler: the first discharge, 2.5, stands at index 1 and
    // heads column 1 of the results grid.
    void SetUp() override {
        project.NumQ = 2;
        project.Discharge = {0, 2.5, 10};
        project.TWHeadEl = {0, 100.8, 101.25};
        // The stations go into every discharge slot, also those past NumQ, so a test that raises
        // NumQ finds a profile there too.
        for (DischargeSolution& d : results.discharges) {
            d.profile.count = 3;
            d.profile.x = {0, 0, 25, 50};
        }
        testing::SetEach(results, &DischargeSolution::hwEl, {101.9, 103.4567});
        testing::SetEach(results, &DischargeSolution::freeboard, {0.1, -0.25});
        testing::SetEach(results, &DischargeSolution::headLoss, {1.1, 2.2066});
        testing::SetEach(results, &DischargeSolution::normalDepth, {0.6, 1.2});
        testing::SetEach(results, &DischargeSolution::criticalDepth, {0.45, 0.9});
        // A row is a station and a column a discharge, both counted from 0 here and from 1 in the
        // results, hence the - 1 below. Station 3, at x = 50, is the upstream end: its speeds 2.0
        // and 3.125 are the ones the results grid shows under "U/S End".
        const double depths[3][2] = {{0.8, 1.25}, {0.7, 1.1}, {0.65, 1.0}};
        const double speeds[3][2] = {{1.5, 2.5}, {1.75, 2.75}, {2.0, 3.125}};
        for (int i = 1; i <= 3; ++i) {
            for (int q = 1; q <= 2; ++q) {
                results[q].profile.y[i] = depths[i - 1][q - 1];
                results[q].profile.v[i] = speeds[i - 1][q - 1];
            }
        }
    }
    Project project;
    RunResults results;
};

// The discharge is printed as short as it goes ("2.5", "10"), everything below it to three
// decimals: 103.4567 becomes 103.457 and 2.2066 becomes 2.207.
TEST_F(ResultTablesTest, ResultsGridHasTitlesAndOneColumnPerDischarge) {
    const TextTable grid = ResGridTexts(project, results);
    ASSERT_EQ(grid.rows, 9);
    ASSERT_EQ(grid.cols, 3);
    const char* expected[9][3] = {{"Q (cms)", "2.5", "10"},
                                  {"U/S Head El. (m)", "101.900", "103.457"},
                                  {"TW Head El. (m)", "100.800", "101.250"},
                                  {"Freeboard (m)", "0.100", "-0.250"},
                                  {"Head Loss (m)", "1.100", "2.207"},
                                  {"Vel. @ U/S End (m/s)", "2.000", "3.125"},
                                  {"Vel. @ D/S End (m/s)", "1.500", "2.500"},
                                  {"Normal Depth (m)", "0.600", "1.200"},
                                  {"Critical Depth (m)", "0.450", "0.900"}};
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(grid.At(row, col), expected[row][col]) << "row " << row << " col " << col;
        }
    }
}

// More than one barrel: the discharge per barrel stands first, the rest
// shift down one row unchanged, and the views' titles say so.
TEST_F(ResultTablesTest, ACrossingOfSeveralBarrelsShowsTheDischargePerBarrelFirst) {
    // Built before the crossings are filled in, as the reference for the rows that move down. With
    // no barrels set, RunBarrels gives 0 and the caption stays bare.
    const TextTable single = ResGridTexts(project, results);
    EXPECT_EQ(RunBarrels(results), 0);
    EXPECT_EQ(PerBarrelCaption("Results Table", RunBarrels(results)), "Results Table");
    for (int q = 1; q <= 2; ++q) {
        results.crossings[q].barrels = 3;
        // 2.5 / 3 = 0.8333 and 10 / 3 = 3.3333, shown as 0.833 and 3.333 in the new row 1.
        results.crossings[q].barrelQ = project.Discharge[q] / 3;
    }
    const TextTable grid = ResGridTexts(project, results);
    ASSERT_EQ(grid.rows, single.rows + 1);
    EXPECT_EQ(grid.At(1, 0), "Discharge per barrel");
    EXPECT_EQ(grid.At(1, 1), "0.833");
    EXPECT_EQ(grid.At(1, 2), "3.333");
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(grid.At(0, col), single.At(0, col));
        // Row 0, the discharge, keeps its place, so the shift starts at row 1: the head elevation
        // moves from row 1 to row 2.
        for (int row = 1; row < single.rows; ++row) {
            EXPECT_EQ(grid.At(row + 1, col), single.At(row, col)) << row << " " << col;
        }
    }
    EXPECT_EQ(PerBarrelCaption("Results Table", RunBarrels(results)),
              "Results Table per barrel (3 barrels)");
}

// Each discharge takes two columns, Y and V, after the one for X: 1 + 2 x 2 = 5. Its heading
// stands over Y and the cell over V is empty.
TEST_F(ResultTablesTest, ProfileGridHasTwoHeaderRowsAndAStationPerRow) {
    const TextTable grid = ProfGridTexts(project, results);
    ASSERT_EQ(grid.rows, 22);
    ASSERT_EQ(grid.cols, 5);
    const char* expected[5][5] = {{"Q(cms)", "2.5", "", "10", ""},
                                  {"X(m)", "Y(m)", "V(m/s)", "Y(m)", "V(m/s)"},
                                  {"0", "0.800", "1.500", "1.250", "2.500"},
                                  {"25", "0.700", "1.750", "1.100", "2.750"},
                                  {"50", "0.650", "2.000", "1.000", "3.125"}};
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(grid.At(row, col), expected[row][col]) << "row " << row << " col " << col;
        }
    }
    // Three stations fill rows 2 to 4; the other 17 of the 20 station rows are there but empty.
    for (int row = 5; row < 22; ++row) {
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(grid.At(row, col), "") << "row " << row << " col " << col;
        }
    }
}

TEST_F(ResultTablesTest, EndVelocitiesMatchTheProfileEnds) {
    const TextTable res = ResGridTexts(project, results);
    const TextTable prof = ProfGridTexts(project, results);
    for (int q = 1; q <= 2; ++q) {
        // Station i stands in row i + 1 and the speeds of discharge q in column 2q. With three
        // stations the upstream end is row 4, so discharge 2 compares row 4, column 4, "3.125";
        // the downstream end is always row 2.
        EXPECT_EQ(res.At(5, q), prof.At(results.Stations().count + 1, 2 * q));
        EXPECT_EQ(res.At(6, q), prof.At(2, 2 * q));
    }
}

// One station more than the 20 rows a short profile gets: the grid grows to 2 + 21 = 23 rows
// instead of dropping the last one.
TEST_F(ResultTablesTest, TwentyOneStationsGetARowEach) {
    for (DischargeSolution& d : results.discharges) {
        d.profile.count = 21;
    }
    for (int i = 1; i <= 21; ++i) {
        for (DischargeSolution& d : results.discharges) {
            // Station 21 lies at 2.5 x 20 = 50, the text expected in the last row.
            d.profile.x[i] = 2.5 * (i - 1);
        }
        results[1].profile.y[i] = 0.5;
        results[1].profile.v[i] = 1.0;
    }
    // Only the last station has this speed, so "4.000" in the results grid shows that its upstream
    // end follows the station count and not a fixed station.
    results[1].profile.v[21] = 4.0;
    const TextTable prof = ProfGridTexts(project, results);
    ASSERT_EQ(prof.rows, 23);
    EXPECT_EQ(prof.At(22, 0), "50");
    EXPECT_EQ(prof.At(22, 2), "4.000");
    EXPECT_EQ(ResGridTexts(project, results).At(5, 1), "4.000");
}

// The column of the bad value tells which cell to look at: row 1, column 2 is the head elevation
// of discharge 2; row 3, column 2 of the profile is station 2's speed for discharge 1.
TEST_F(ResultTablesTest, ANonFiniteValueLeavesItsCellEmpty) {
    results[2].hwEl = std::numeric_limits<double>::quiet_NaN();
    results[1].profile.v[2] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ResGridTexts(project, results).At(1, 2), "");
    EXPECT_EQ(ProfGridTexts(project, results).At(3, 2), "");
}

// One title column and one per discharge in the results grid, one X column and a Y, V pair per
// discharge in the profile grid: five discharges give 6 and 11.
TEST_F(ResultTablesTest, GridsFollowTheNumberOfDischarges) {
    for (int numQ = 1; numQ <= 5; ++numQ) {
        project.NumQ = static_cast<Int16>(numQ);
        EXPECT_EQ(ResGridTexts(project, results).cols, numQ + 1);
        EXPECT_EQ(ProfGridTexts(project, results).cols, 2 * numQ + 1);
    }
}

TEST(ResultTableWidths, MeasuredFromTheSampleTexts) {
    // Every character 5.5 units wide: "Vel. @ U/S End (m/s)" is 20 characters
    // (110), "000.000" 7 (38.5, rounded to 38 first), "Q(cms)" and "V(m/s)" 6 (33).
    const TextWidthFn width = [](const std::string& text) { return 5.5 * text.size(); };
    // The sample's width is rounded before the factor is applied and the product after it. Without
    // the first step, 1.3 x 38.5 = 50.05 would give 50 instead of 49.
    const std::vector<int> res = ResGridColumnWidths(2, width);
    ASSERT_EQ(res.size(), 3u);
    EXPECT_EQ(res[0], 132);  // 1.2 x 110
    EXPECT_EQ(res[1], 49);   // 1.3 x 38 = 49.4
    EXPECT_EQ(res[2], 49);
    const std::vector<int> prof = ProfGridColumnWidths(2, width);
    ASSERT_EQ(prof.size(), 5u);
    EXPECT_EQ(prof[0], 41);  // 1.25 x 33 = 41.25
    EXPECT_EQ(prof[4], 41);
}

// A half goes to the even side, so 2.5 gives 2 where std::round gives 3; 41.6 is no tie and goes
// to the nearest whole.
TEST(ResultTableWidths, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(41.6), 42);
}

// On 1000 x 800 the grids start at 5% of the width and take 90% of it; the upper one stands at 8%
// of the height and takes 40%. It ends at 64 + 320 = 384, clear of the lower label at 400.
TEST(TwoPaneLayout, ControlsStandAtFractionsOfTheView) {
    const TwoPaneLayout layout = LayoutTwoPanes(1000, 800);
    EXPECT_EQ(layout.upperGrid.left, 50);
    EXPECT_EQ(layout.upperGrid.top, 64);
    EXPECT_EQ(layout.upperGrid.width, 900);
    EXPECT_EQ(layout.upperGrid.height, 320);
    EXPECT_EQ(layout.lowerGrid.top, 448);
    EXPECT_EQ(layout.upperLabel.left, 450);
    EXPECT_EQ(layout.upperLabel.top, 16);
    EXPECT_EQ(layout.lowerLabel.top, 400);
}

// The fixture read as feet, cfs and ft/s and held in SI, as a US project's
// run holds it: both grids show the numbers as written, under titles that
// name the project's units, the discharge per barrel of a crossing too.
TEST_F(ResultTablesTest, AUsProjectShowsItsRunInFeetAndCubicFeetPerSecond) {
    for (int q = 1; q <= 2; ++q) {
        results.crossings[q].barrels = 2;
        results.crossings[q].barrelQ = project.Discharge[q] / 2;
    }
    // Taken while the fixture's numbers still stand as written: once the two calls below have
    // converted them, the SI grids show other numbers and could not serve as the reference.
    const TextTable siRes = ResGridTexts(project, results);
    const TextTable siProf = ProfGridTexts(project, results);
    ProjectToSI(project, UnitSystem::US);
    testing::ResultsToSI(results, UnitSystem::US);
    EXPECT_EQ(ResGridTexts(project, results).At(2, 1), "31.059") << "101.9 ft in metres";

    const TextTable usRes = ResGridTexts(project, results, UnitSystem::US);
    const TextTable usProf = ProfGridTexts(project, results, UnitSystem::US);
    for (const auto& [si, us] : {std::pair{&siRes, &usRes}, std::pair{&siProf, &usProf}}) {
        ASSERT_EQ(us->rows, si->rows);
        ASSERT_EQ(us->cols, si->cols);
        for (int row = 0; row < si->rows; ++row) {
            for (int col = 0; col < si->cols; ++col) {
                // LabelInUnits renames the units in a title and must leave the numbers as they
                // are, so one comparison serves titles and values.
                EXPECT_EQ(us->At(row, col), LabelInUnits(si->At(row, col), UnitSystem::US))
                    << "row " << row << " col " << col;
            }
        }
    }
    // The loop above takes its titles from LabelInUnits itself; these literal texts pin the unit
    // names independently of it.
    const struct {
        const TextTable& grid;
        int row, col;
        const char* text;
    } titles[] = {
        {usRes, 0, 0, "Q (cfs)"},
        {usRes, 1, 0, "Discharge per barrel"},
        {usRes, 2, 0, "U/S Head El. (ft)"},
        {usRes, 6, 0, "Vel. @ U/S End (ft/s)"},
        {usProf, 0, 0, "Q(cfs)"},
        {usProf, 1, 0, "X(ft)"},
        {usProf, 1, 1, "Y(ft)"},
        {usProf, 1, 2, "V(ft/s)"},
    };
    for (const auto& title : titles) {
        EXPECT_EQ(title.grid.At(title.row, title.col), title.text);
    }

    // Stations in tidy metres are no tidy feet: shown to the thousandth.
    for (DischargeSolution& d : results.discharges) {
        // The results are in SI by now, so these are metres: 2 / 0.3048 = 6.5617 and 50 / 0.3048 =
        // 164.042.
        d.profile.x = {0, 0, 2, 50};
    }
    const TextTable stations = ProfGridTexts(project, results, UnitSystem::US);
    EXPECT_EQ(stations.At(2, 0), "0");
    EXPECT_EQ(stations.At(3, 0), "6.562");
    EXPECT_EQ(stations.At(4, 0), "164.042");
}

}  // namespace
}  // namespace brookpass
