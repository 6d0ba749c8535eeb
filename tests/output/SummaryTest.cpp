/*
 * Follows one run from its results to the summary's four forms: grid, clipboard text, clipboard
 * HTML and printed page. SummarizeRun gathers a record per discharge with its warnings, and the
 * output functions turn those records into cells or draw them on recorded pages. The governing
 * rows take the highest of the profile's headwater, the inlet rating and, where a configuration
 * fits the barrel, the inlet check. A summary is a snapshot, so the tests change project or
 * results first and then summarize again. For a US project the records stay in SI and the unit is
 * passed to the summarizing and to each output.
 */
#include "output/Summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "analysis/InletCheckUse.h"
#include "hydraulics/InletCheck.h"
#include "output/RecordingSurface.h"
#include "run/Calculate.h"
#include "support/SummaryFixture.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;
using testing::DrawnItem;
using testing::RecordingSurface;

using SummaryTest = testing::SummaryFixture;

// Each column can be followed downwards. At 4 cms the profile gives 101.200 m and the rating
// 101.583 m, so the rating governs; the freeboard drops by the same 0.383 m, from 0.800 to 0.417.
// At 6 cms the profile's 103.000 m is above the rating's 101.919 m and the profile's values are
// repeated.
TEST_F(SummaryTest, GridAndClipboardTextShowEveryRow) {
    const TextTable grid = SummaryGridTexts(SummarizeRun(project, results));
    ASSERT_EQ(grid.rows, 15);
    ASSERT_EQ(grid.cols, 4);
    // The inlet rating of the 1.5 m x 2 m box with an entrance loss of 0,
    // worked by its 20 strips and the orifice: 101.181, 101.583 and
    // 101.919 m. It governs at 4 cms, HW/D 1.0827 / 1.5, freeboard 0.417 m.
    const char* expected[15][4] = {
        {"Q (cms)", "2", "4", "6"},
        {"Flow Description", "S2 - Normal", "M2 - Full", "S1 Inlet Control"},
        {"Governing Control", "inlet", "outlet", "inlet"},
        {"HW Depth (m)", "0.800", "0.700", "2.500"},
        {"HW/D", "0.53", "0.47", "1.67"},
        {"Outlet Depth (m)", "0.500", "1.500", "1.200"},
        {"Outlet Vel. (m/s)", "2.000", "1.333", "2.500"},
        {"Outlet Froude No.", "0.90", "full", "0.73"},
        {"Freeboard (m)", "0.700", "0.800", "-1.000"},
        {"Outlet/profile HW El. (m)", "101.300", "101.200", "103.000"},
        {"Inlet rating HW El. (m)", "101.181", "101.583", "101.919"},
        {"Governing HW El. (m)", "101.300", "101.583", "103.000"},
        {"Governing control", "profile", "inlet rating", "profile"},
        {"Governing HW/D", "0.53", "0.72", "1.67"},
        {"Governing freeboard (m)", "0.700", "0.417", "-1.000"},
    };
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(grid.At(row, col), expected[row][col]) << "row " << row << " col " << col;
        }
    }

    // One discharge keeps the expected text short: a tab after every cell, a carriage return after
    // every row, then an empty row before the warnings.
    project.NumQ = 1;
    const std::string text = SummaryClipboardText(SummarizeRun(project, results));
    EXPECT_EQ(text,
              "Q (cms)\t2\t\rFlow Description\tS2 - Normal\t\rGoverning Control\tinlet\t\r"
              "HW Depth (m)\t0.800\t\rHW/D\t0.53\t\rOutlet Depth (m)\t0.500\t\r"
              "Outlet Vel. (m/s)\t2.000\t\rOutlet Froude No.\t0.90\t\rFreeboard (m)\t0.700\t\r"
              "Outlet/profile HW El. (m)\t101.300\t\rInlet rating HW El. (m)\t101.181\t\r"
              "Governing HW El. (m)\t101.300\t\rGoverning control\tprofile\t\r"
              "Governing HW/D\t0.53\t\rGoverning freeboard (m)\t0.700\t\r\r"
              "Warnings\t\rDischarge 1 (2 cms): the tailwater, 99.800 m, lies below the outlet "
              "invert, 100.000 m (free outfall).\t\r");
    // Raises the tailwater above the outlet invert at 100 m. The warning goes, and the section
    // says so instead of staying empty.
    project.TWHeadEl[1] = 100.2;
    EXPECT_NE(
        SummaryClipboardText(SummarizeRun(project, results)).find("Warnings\t\rNo warnings\t\r"),
        std::string::npos);
}

// At 7 units a character the longest title has 25 characters: 1.2 x 175 = 210. "S1 Inlet Control"
// has 16: 1.1 x 112 = 123.2, rounded to 123. That text stands in column 3, yet column 1 is
// expected to be as wide, since the discharge columns share the width of their widest cell.
TEST_F(SummaryTest, ColumnsFitTheWidestCell) {
    const TextTable grid = SummaryGridTexts(SummarizeRun(project, results));
    const auto width = [](const std::string& text) { return 7.0 * text.size(); };
    const std::vector<int> widths = SummaryGridColumnWidths(grid, width);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_EQ(widths[0], RoundHalfEven(1.2 * width("Outlet/profile HW El. (m)")));
    EXPECT_EQ(widths[1], RoundHalfEven(1.1 * width("S1 Inlet Control")));
    EXPECT_EQ(widths[3], widths[1]);
}

// Pages recorded one by one.
struct RecordingPrinter : PrintDevice {
    // BeginPage returns a reference into this vector, which may move its elements when the next
    // page is added; each page must be finished before that.
    std::vector<RecordingSurface> pages;
    DrawSurface& BeginPage(double) override { return pages.emplace_back(); }
    void EndPage() override {}
};

// The copy's HTML holds the grid's cells and the warnings.
TEST_F(SummaryTest, ClipboardHtmlHoldsTheGridAndTheWarnings) {
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    const std::string html = SummaryClipboardHtml(summary);
    const TextTable grid = SummaryGridTexts(summary);
    EXPECT_EQ(html.rfind("<html><body>\n<table border=\"1\">\n<tr><th>", 0), 0u);
    // The description of the third discharge, taken from the grid itself, so both forms are held
    // to the same text.
    EXPECT_NE(html.find("<td>" + grid.At(1, 3) + "</td>"), std::string::npos);
    const std::vector<std::string> warnings = RunWarnings(summary);
    // Ends the test here if there are no warnings, before the first one is read.
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(html.find("<tr><td>" + warnings[0] + "</td></tr>"), std::string::npos);
}

TEST_F(SummaryTest, PrintedPageHasTheGridThenTheWarnings) {
    RecordingPrinter printer;
    PrintSummaryReport(printer, project, SummarizeRun(project, results), "26-12-13");
    ASSERT_EQ(printer.pages.size(), 1u);
    const RecordingSurface& page = printer.pages[0];
    ASSERT_NE(page.FindText("SUMMARY :"), nullptr);
    ASSERT_NE(page.FindText("Q = 6.00 cms"), nullptr);
    // The discharge columns start at 265 and are 140 wide, so the third starts at 265 + 2 x 140 =
    // 545 and its heading stands 10 further in.
    EXPECT_DOUBLE_EQ(page.FindText("Q = 6.00 cms")->x1, 555);
    // The recording surface's text is 10 units a character: the description
    // wraps within its 140-unit column.
    EXPECT_NE(page.FindText("S1 Inlet"), nullptr);
    EXPECT_NE(page.FindText("Control"), nullptr);
    const DrawnItem* warnings = page.FindText("WARNINGS :");
    ASSERT_NE(warnings, nullptr);
    const DrawnItem* freeboard = page.FindText("-1.000");
    ASSERT_NE(freeboard, nullptr);
    // Heights grow down the page, so the greater y1 means that the warnings come below the grid.
    EXPECT_GT(warnings->y1, freeboard->y1);
    EXPECT_NE(page.FindText("Discharge 1 (2 cms): the tailwater, 99.800 m, lies below the outlet "
                            "invert, 100.000 m"),
              nullptr);
    EXPECT_NE(page.FindText("(free outfall)."), nullptr);
    // Nothing may pass 990 to the right or 1000 downwards. For a text the right end is its start
    // plus 10 units a character; for other items only the start is checked.
    for (const DrawnItem& item : page.items) {
        EXPECT_LE(item.x1 + (item.kind == DrawnItem::Text ? 10.0 * item.text.size() : 0), 990)
            << item.text;
        EXPECT_LE(item.y1, 1000) << item.text;
    }
}

// The last column's heading ends inside the table's right edge, in smaller
// type, on a surface whose text narrows with its size.
TEST_F(SummaryTest, PrintedHeadingsStayWithinTheTable) {
    // Sets the width on the page before it is handed out, so that the first text is already
    // measured by its type size: a character is as many units wide as its font has points.
    struct MeasuringPrinter : RecordingPrinter {
        DrawSurface& BeginPage(double) override {
            pages.emplace_back().widthPerPoint = 1;
            return pages.back();
        }
    } printer;
    // The third decimal makes the heading 14 characters long. In 10 point type it would run from
    // 555 to 695, past the table's edge at 685; in 9 point type it would end at 681.
    project.Discharge = {0, 2, 4, 19.822};
    PrintSummaryReport(printer, project, SummarizeRun(project, results), "26-12-13");
    const RecordingSurface& page = printer.pages[0];
    const DrawnItem* heading = page.FindText("Q = 19.822 cms");
    ASSERT_NE(heading, nullptr);
    const double tableRight = 265 + 3 * 140;
    EXPECT_LE(heading->x1 + heading->font.points * heading->text.size(), tableRight);
    EXPECT_LT(heading->font.points, 10);
    // A heading that fits keeps its size: 12 characters at 10 points are 120 units, less than the
    // column's 140.
    EXPECT_EQ(page.FindText("Q = 2.00 cms")->font.points, 10);
}

TEST_F(SummaryTest, WarningsThatDoNotFitGoOnToAnotherPage) {
    std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    // Replaces the first discharge's own warnings with 40 equal lines, more than the rest of the
    // page below the grid can take.
    summary[0].warnings.assign(40, "Discharge 1 (2 cms): a warning of one line.");
    RecordingPrinter printer;
    PrintSummaryReport(printer, project, summary, "26-12-13");
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_NE(printer.pages[1].FindText("SUMMARY :"), nullptr);
    std::size_t printed = 0;
    for (const RecordingSurface& page : printer.pages) {
        for (const DrawnItem& item : page.items) {
            // The comparison counts as 1 or 0. The sum over both pages shows that no line is lost
            // or printed twice at the page break.
            printed += item.text == "Discharge 1 (2 cms): a warning of one line.";
            EXPECT_LE(item.y1, 1000);
        }
    }
    EXPECT_EQ(printed, 40u);
}

// The check's rows with the inlet of the warning above. By hand: 2 cms is an
// intensity of 0.985784 and needs HW/D = 0.495 x 0.985784^0.667 = 0.490295,
// HW = 101.235 m, 0.065 m below the 101.3 m found; 6 cms, 2.957351 and
// 1.020228: 102.030 m, 0.970 m below 103 m.
TEST_F(SummaryTest, AnInletConfigurationAddsTheCheckToGridClipboardAndPage) {
    project.CulvLength = 25;
    // With the inlet configuration set, the check takes part in the governing headwater. At 4 cms
    // its 101.668 m is above both the rating's 101.583 m and the profile's 101.200 m, so the
    // control there becomes "inlet check", while the profile still governs at 2 and 6 cms.
    project.InletConfig = "box-headwall-bevel-45";
    const std::vector<DischargeSummary> summary = SummarizeRun(project, results);
    const TextTable grid = SummaryGridTexts(summary);
    // The two new rows stand between the inlet rating and the governing rows, at 11 and 12, so the
    // governing rows move down by two.
    ASSERT_EQ(grid.rows, 17);
    const char* expected[2][4] = {
        {"Inlet Check HW El. (m)", "101.235", "101.668", "102.030"},
        {"Check minus HW (m)", "-0.065", "+0.468", "-0.970"},
    };
    // The difference is taken against the profile's headwater, not the governing one: 101.668 -
    // 101.200 = +0.468. A positive one carries its sign.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(grid.At(11 + row, col), expected[row][col])
                << "row " << row << " col " << col;
        }
    }
    EXPECT_NE(
        SummaryClipboardText(summary).find("Inlet rating HW El. (m)\t101.181\t101.583\t101.919\t\r"
                                           "Inlet Check HW El. (m)\t101.235\t101.668\t102.030\t\r"
                                           "Check minus HW (m)\t-0.065\t+0.468\t-0.970\t\r"
                                           "Governing HW El. (m)\t101.300\t101.668\t103.000\t\r"
                                           "Governing control\tprofile\tinlet check\tprofile\t\r"),
        std::string::npos);

    RecordingPrinter printer;
    PrintSummaryReport(printer, project, summary, "26-12-13");
    ASSERT_EQ(printer.pages.size(), 1u);
    const RecordingSurface& page = printer.pages[0];
    const DrawnItem* freeboard = page.FindText("-1.000");
    const DrawnItem* title = page.FindText("Inlet Check HW El. (m)");
    const DrawnItem* difference = page.FindText("+0.468");
    ASSERT_NE(freeboard, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(difference, nullptr);
    // Down the page come the freeboard, the check's title, the differences and then the warnings.
    EXPECT_GT(title->y1, freeboard->y1);
    EXPECT_GT(difference->y1, title->y1);
    EXPECT_GT(page.FindText("WARNINGS :")->y1, difference->y1);
}

TEST_F(SummaryTest, ADifferenceThatRoundsToNothingHasNoSign) {
    project.CulvLength = 25;
    project.InletConfig = "box-headwall-bevel-45";
    // Read from the check itself and not typed in, so the small offsets below are exact
    // differences from it. The configuration has to be set before this, as the result is
    // dereferenced.
    const double check = *InletCheckHWEl(project, 1);
    // The headwater is subtracted from the check, so one lying below it gives a plus: 0.0006 lower
    // is +0.001. Offsets of 0.0004 round to zero and must show neither "+0.000" nor "-0.000".
    const std::pair<double, const char*> cases[] = {
        {check, "0.000"},           {check - 0.0004, "0.000"},  {check + 0.0004, "0.000"},
        {check - 0.0006, "+0.001"}, {check + 0.0006, "-0.001"},
    };
    for (const auto& [hwEl, text] : cases) {
        results[1].hwEl = hwEl;
        // Row 12 is the difference and column 1 the discharge whose headwater was just changed;
        // the summary is made again for each case.
        EXPECT_EQ(SummaryGridTexts(SummarizeRun(project, results)).At(12, 1), text) << hwEl;
    }
}

// Without a configuration that fits the barrel the summary keeps its rows,
// texts and page exactly.
TEST_F(SummaryTest, WithoutAFittingConfigurationNothingChanges) {
    // Captures by reference, so each call prints the project as it stands then. The texts are kept
    // with their positions, so a row that moved would be noticed even if its words stayed the
    // same.
    const auto pageTexts = [&] {
        RecordingPrinter printer;
        PrintSummaryReport(printer, project, SummarizeRun(project, results), "26-12-13");
        std::vector<std::tuple<std::string, double, double>> texts;
        for (const DrawnItem& item : printer.pages.at(0).items) {
            texts.emplace_back(item.text, item.x1, item.y1);
        }
        return texts;
    };
    // Text and page are recorded before length and configuration are set; everything in the loop
    // is compared with this state.
    const std::string text = SummaryClipboardText(SummarizeRun(project, results));
    const auto page = pageTexts();
    project.CulvLength = 25;
    // Two ways of not fitting: a configuration for another kind of barrel and a key that names
    // none. Both leave the grid at 15 rows.
    for (const char* key : {"round-cmp-headwall", "no-such-inlet"}) {
        project.InletConfig = key;
        EXPECT_EQ(SummaryGridTexts(SummarizeRun(project, results)).rows, 15) << key;
        EXPECT_EQ(SummaryClipboardText(SummarizeRun(project, results)), text) << key;
        EXPECT_EQ(pageTexts(), page) << key;
    }
}

// A US project's summary: the SI summary's numbers in feet, cfs and ft/s
// under titles naming them, a crossing's split among them; ratios and words
// as they are; the printed headings the discharges as typed.
TEST_F(SummaryTest, AUsProjectsSummaryIsInItsUnits) {
    // Write a US quantity as the SI value that project and summary hold, so the expected texts
    // below can be the round US numbers.
    const auto cfs = [](double q) { return ToSI(q, UnitKind::Discharge, UnitSystem::US); };
    const auto ft = [](double z) { return ToSI(z, UnitKind::Length, UnitSystem::US); };
    for (int q = 1; q <= 3; ++q) {
        // Discharges of 25, 50 and 75 cfs, which the printed headings must give back as typed.
        project.Discharge[q] = cfs(25.0 * q);
    }
    // The unit is needed here already, because the warnings are worded while summarizing; the
    // numbers in the records remain SI.
    std::vector<DischargeSummary> summary = SummarizeRun(project, results, UnitSystem::US);
    // A reference into the summary, so the crossing filled in below is the one every output shows.
    // Its parts add up to the discharge: 2 barrels of 10 cfs and 5 cfs over the road make 25.
    CrossingFlow& crossing = summary[0].crossing;
    crossing.barrels = 2;
    crossing.road = true;
    crossing.barrelQ = cfs(10);
    crossing.roadQ = cfs(5);
    crossing.roadDepth = ft(0.5);
    crossing.roadLength = ft(80);
    const TextTable grid = SummaryGridTexts(summary, UnitSystem::US);
    const std::pair<const char*, const char*> firstColumn[] = {
        {"Q (cfs)", "25"},
        {"Barrels", "2"},
        {"Discharge per barrel", "10.000"},
        {"Road discharge", "5.000"},
        {"Depth over road", "0.500"},
        {"Overtopped length", "80.000"},
        {"HW Depth (ft)", "2.625"},  // 0.8 m
        {"HW/D", "0.53"},
        {"Outlet Vel. (ft/s)", "6.562"},  // 2 m/s
        {"Outlet Froude No.", "0.90"},
        {"Freeboard (ft)", "2.297"},                // 0.7 m
        {"Outlet/profile HW El. (ft)", "332.349"},  // 101.3 m
    };
    // Rows are looked up by title, since the crossing adds rows after the discharge and shifts
    // those below. A title that is not found leaves row at grid.rows, and the check stops the test
    // before the cell is read.
    for (const auto& [title, value] : firstColumn) {
        int row = 0;
        while (row < grid.rows && grid.At(row, 0) != title) {
            ++row;
        }
        ASSERT_LT(row, grid.rows) << title;
        EXPECT_EQ(grid.At(row, 1), value) << title;
    }
    // 99.8 / 0.3048 = 327.428 and 100 / 0.3048 = 328.084: tailwater and invert are both converted
    // inside the sentence.
    const std::string warning =
        "Discharge 1 (25 cfs): the tailwater, 327.428 ft, lies below the outlet invert, 328.084 ft";
    EXPECT_NE(SummaryClipboardText(summary, UnitSystem::US).find(warning), std::string::npos);
    EXPECT_NE(SummaryClipboardHtml(summary, UnitSystem::US).find("<th>Q (cfs)</th>"),
              std::string::npos);

    RecordingPrinter printer;
    PrintSummaryReport(printer, project, summary, "26-12-13", UnitSystem::US);
    const RecordingSurface& page = printer.pages[0];
    // The page must show the typed discharges, a converted depth and the crossing's overtopped
    // length, so the unit has to reach the headings, the titles and the cells.
    for (const char* text :
         {"Q = 25.00 cfs", "Q = 75.00 cfs", "HW Depth (ft)", "2.625", "80.000"}) {
        EXPECT_NE(page.FindText(text), nullptr) << text;
    }
}

}  // namespace
}  // namespace brookpass
