/*
 * Prints a small culvert project through the report functions and the print command, and checks
 * the recorded texts, positions, fonts and page counts. The fixture fills a project and its
 * results before a test runs; the test changes what it needs and prints either to the fixture's
 * own surface or through a recording printer that keeps one surface a page. Expected positions
 * rest on the recording surface's fixed text measure. The last test prints the same numbers first
 * as SI and then as US values, so the SI pages must be captured before the project is converted.
 */
#include "output/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "RecordingSurface.h"
#include "model/Messages.h"
#include "model/Units.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::DrawnItem;
using testing::RecordingSurface;

// Keeps the pages after printing so that tests can read them back. EndPage marks the newest page,
// so a BeginPage must come before it.
struct RecordingPrinter : PrintDevice {
    struct Page {
        double unitsDown;
        // Held by pointer so that the reference BeginPage hands out stays good when a later page
        // makes the vector move its elements.
        std::unique_ptr<RecordingSurface> surface;
        bool ended = false;
    };
    std::vector<Page> pages;
    DrawSurface& BeginPage(double unitsDown) override {
        pages.push_back({unitsDown, std::make_unique<RecordingSurface>()});
        return *pages.back().surface;
    }
    void EndPage() override { pages.back().ended = true; }
};

// Knows the separator by its place, a vertical line at 500 starting at 120, and gives its lower
// end. Without such a line the result is -1, which matches no expected bottom.
double SeparatorBottom(const RecordingSurface& page) {
    for (const DrawnItem& line : page.OfKind(DrawnItem::Line)) {
        if (line.x1 == 500 && line.x2 == 500 && line.y1 == 120)
            return line.y2;
    }
    return -1;
}

// The test framework builds a new fixture for each test, so changes to the project, results or
// surface do not carry over to the next.
class ReportTest : public ::testing::Test {
  protected:
    Project p;
    RunResults r;
    ActiveViews active = ViewNone;
    RecordingSurface page;

    void SetUp() override {
        ResetProject(p);
        p.ProjectDesc = "Mill Lane";
        p.UsInvertEl = 100;
        p.DsInvertEl = 99.5;
        p.CulvLength = 25;
        p.CulvRough = 0.013;
        p.Rise = 1.2;
        p.NumQ = 2;
        // Entry 0 is a filler: discharges and tailwater heads count from 1, so the two in use are
        // 1.5 with 99.8 and 3 with 100.1.
        p.Discharge = {0, 1.5, 3};
        p.TWHeadEl = {0, 99.8, 100.1};
        p.TWMethod = TWSpecified;
        // Stations also count from 1: three of them, at 0, 10 and 25, the last equal to the
        // culvert length. The closing line expected at 462 + 60 in the results test depends on
        // this count.
        for (DischargeSolution& d : r.discharges) {
            d.profile.count = 3;
            d.profile.x = {0, 0, 10, 25};
        }
    }
};

TEST_F(ReportTest, InputPageColumnSeparatorFollowsTheLongerColumn) {
    PrintInputReport(page, p, "26-12-13");
    EXPECT_EQ(SeparatorBottom(page), 345);  // Round, specified heads

    // The lookups return the first match, so items left from the previous print would hide the new
    // page's separator.
    page.Clear();
    p.TWMethod = TWCalculated;
    p.ChnShape = ChnTrapezoidal;
    PrintInputReport(page, p, "26-12-13");
    EXPECT_EQ(SeparatorBottom(page), 550);
    EXPECT_NE(page.FindText("D/S Channel Data - Trapezoidal"), nullptr);
    EXPECT_NE(page.FindText("Side Slope (Hor:Ver) :"), nullptr);

    page.Clear();
    p.ChnShape = ChnUser;
    p.UserChnCount = 4;
    // The four depths in use are 0, 0.5, 1 and 2 after the filler. The separator grows by 20 for
    // each, giving 620 here, and the last depth prints as 2.000 at 580.
    p.UserChnDepth = {0, 0, 0.5, 1, 2};
    PrintInputReport(page, p, "26-12-13");
    EXPECT_EQ(SeparatorBottom(page), 540 + 20 * 4);
    const DrawnItem* lastDepth = page.FindText("2.000");
    ASSERT_NE(lastDepth, nullptr);
    EXPECT_EQ(lastDepth->y1, 580);
    EXPECT_EQ(lastDepth->font, ReportSmallFont);
}

TEST_F(ReportTest, InputPageTextsAndPatterns) {
    PrintInputReport(page, p, ReportDateText(2004, 3, 5));
    // The one version of the build, as on every other page and the About box.
    const std::string titleText = "Brookpass v" BROOKPASS_VERSION " Output for Project :";
    const DrawnItem* title = page.FindText(titleText);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, ReportBoldFont);
    // The description starts where the title ends: the title's left of 60 plus 10 units a
    // character.
    EXPECT_EQ(page.FindText("Mill Lane")->x1, 60 + 10.0 * titleText.size());
    // The date text has 17 characters and so is 170 wide; starting at 820 it ends exactly at the
    // right edge, 990.
    EXPECT_EQ(page.FindText("Date : 2004-03-05")->x1, 990 - 170);
    EXPECT_EQ(page.FindText("INPUT VALUES :")->y1, 80);
    EXPECT_NE(page.FindText("Manning Roughness Coeff. :"), nullptr);
    EXPECT_EQ(page.FindText("0.013")->x1, 375);
    EXPECT_EQ(page.FindText("25.0")->y1, 195);
    EXPECT_EQ(page.FindText("Round")->y1, 295);
    // The discharge number is padded to two characters, so the search text needs its leading
    // space.
    const DrawnItem* second = page.FindText(" 2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x1, 550);
    EXPECT_EQ(second->y1, 220);
    EXPECT_NE(page.FindText("3.00"), nullptr);
    EXPECT_NE(page.FindText("100.100"), nullptr);
    EXPECT_NE(page.FindText("Specified"), nullptr);
}

// The roughness lines name the kind entered, a height k with its unit; n
// keeps its three decimals, f and k show every digit they were entered with.
TEST_F(ReportTest, RoughnessLinesNameTheirKind) {
    // The channel's roughness is looked up too, so the tailwater is set to be calculated from a
    // channel rather than specified.
    p.TWMethod = TWCalculated;
    p.ChnShape = ChnRectangular;
    const struct {
        Int16 kind;
        double culvert, channel;
        const char *culvertLabel, *culvertValue, *channelLabel, *channelValue;
    } cases[] = {
        {RoughManning, 0.0125, 0.035, "Manning Roughness Coeff. :", "0.013",
         "Channel Manning Coeff. :", "0.035"},
        {RoughDarcy, 0.02, 0.0325, "Darcy Friction Factor f :", "0.020",
         "Channel Darcy f :", "0.0325"},
        {RoughHeight, 0.0006, 0.15, "Roughness Height k (m) :", "0.0006",
         "Channel Rough. k (m) :", "0.150"},
    };
    for (const auto& c : cases) {
        page.Clear();
        p.CulvRoughType = p.ChnRoughType = c.kind;
        p.CulvRough = c.culvert;
        p.ChnRough = c.channel;
        PrintInputReport(page, p, "26-12-13");
        const DrawnItem* culvert = page.FindText(c.culvertLabel);
        ASSERT_NE(culvert, nullptr) << c.culvertLabel;
        EXPECT_EQ(culvert->y1, 270);
        const DrawnItem* culvertValue = page.FindText(c.culvertValue);
        ASSERT_NE(culvertValue, nullptr) << c.culvertValue;
        EXPECT_EQ(culvertValue->x1, 375);
        EXPECT_EQ(culvertValue->y1, 270);
        const DrawnItem* channel = page.FindText(c.channelLabel);
        ASSERT_NE(channel, nullptr) << c.channelLabel;
        EXPECT_EQ(channel->y1, 475);
        ASSERT_NE(page.FindText(c.channelValue), nullptr) << c.channelValue;
        EXPECT_EQ(page.FindText(c.channelValue)->x1, 775);
        // With another kind chosen neither Manning label may remain. The page is cleared on each
        // pass, so a label from the first case cannot be found here.
        const bool manning = c.kind == RoughManning;
        EXPECT_EQ(page.FindText("Manning Roughness Coeff. :") != nullptr, manning);
        EXPECT_EQ(page.FindText("Channel Manning Coeff. :") != nullptr, manning);
    }
}

// A description too long for the header is cut with an ellipsis where the
// date begins, on every printed page; a short one prints whole.
TEST_F(ReportTest, ALongDescriptionStopsShortOfTheDate) {
    // At 115 characters this measures 1150 units, more than the whole width up to 990, so it must
    // be cut whatever the length of the title.
    p.ProjectDesc =
        "Mill Lane culvert under the B2130 at Chapel Farm, widened for the 1 in 100 "
        "year flood with climate change allowance";
    active = ViewResultsTable;
    RecordingPrinter printer;
    PrintCurrentView(printer, p, r, active, Quantity::HWEl, "26-12-13");
    active = ViewProfilePlot;
    PrintCurrentView(printer, p, r, active, Quantity::HWEl, "26-12-13");
    active = ViewRatingCurve;
    PrintCurrentView(printer, p, r, active, Quantity::HWEl, "26-12-13");
    // The results table gives two pages, the profile plot one for its two discharges, and the
    // rating curve one.
    ASSERT_EQ(printer.pages.size(), 4u);
    const std::string ellipsis = "\u2026";
    for (const auto& pg : printer.pages) {
        const DrawnItem* date = pg.surface->FindText("Date : 26-12-13");
        ASSERT_NE(date, nullptr);
        const DrawnItem* desc = nullptr;
        // The cut text is not known here, so the description is found by its opening words on the
        // same row as the date.
        for (const DrawnItem& item : pg.surface->items) {
            if (item.kind == DrawnItem::Text && item.y1 == date->y1 &&
                item.text.rfind("Mill Lane", 0) == 0) {
                desc = &item;
            }
        }
        ASSERT_NE(desc, nullptr);
        // The surface measures by bytes, not by visible characters, so the ellipsis counts for its
        // full encoded length, as it does in the expected text below.
        EXPECT_LE(desc->x1 + pg.surface->TextWidth(desc->text), date->x1);
        ASSERT_GT(desc->text.size(), ellipsis.size());
        EXPECT_EQ(desc->text.substr(desc->text.size() - ellipsis.size()), ellipsis);
        // Spaces at the cut are dropped, so the mark follows a word or part of one directly.
        EXPECT_NE(desc->text[desc->text.size() - ellipsis.size() - 1], ' ');
    }
    // Between the title and the date less a gap of 10, the description is
    // cut at the last whole character that leaves room for the mark.
    const double room = 990 - 150 - 10 - (60 + 10.0 * std::string(msg::PrintHeaderTitle).size());
    const std::string full = p.ProjectDesc;
    std::string expected;
    // Trying the longest cut first makes the first one that fits the longest possible. Trailing
    // spaces go before measuring, as they free room for the mark; a cut of spaces alone would
    // become empty, since npos + 1 is 0.
    for (std::size_t n = full.size(); n > 0; --n) {
        std::string kept = full.substr(0, n);
        kept.erase(kept.find_last_not_of(' ') + 1);
        if (10.0 * (kept.size() + ellipsis.size()) <= room) {
            expected = kept + ellipsis;
            break;
        }
    }
    EXPECT_NE(printer.pages[0].surface->FindText(expected), nullptr) << expected;

    page.Clear();
    p.ProjectDesc = "Mill Lane";
    PrintResultsReport(page, p, r, "26-12-13");
    EXPECT_NE(page.FindText("Mill Lane"), nullptr);
}

// Discharges print as entered: the pattern's two decimals where they suffice.
TEST_F(ReportTest, DischargesPrintAsEntered) {
    // 1.5 is filled up to 1.50, while 0.125 keeps its third decimal instead of rounding to two.
    // Both the input page and the results headings must agree on this.
    p.Discharge = {0, 1.5, 0.125};
    PrintInputReport(page, p, "26-12-13");
    EXPECT_NE(page.FindText("1.50"), nullptr);
    EXPECT_NE(page.FindText("0.125"), nullptr);
    page.Clear();
    PrintResultsReport(page, p, r, "26-12-13");
    EXPECT_NE(page.FindText("Q = 1.50 cms"), nullptr);
    EXPECT_NE(page.FindText("Q = 0.125 cms"), nullptr);
}

// A heading wider than its column is set in smaller type, on a surface
// whose text narrows with its size; one that fits keeps the full size.
TEST_F(ReportTest, DischargeHeadingsStayWithinTheirCells) {
    page.widthPerPoint = 1;  // 10 units a character at 10 pt
    p.NumQ = 5;
    p.Discharge = {0, 0.0025, 19.822, 1.5, 123.4567, 2};
    PrintResultsReport(page, p, r, "26-12-13");
    // The two tables on the results page: the upper one has cells 140 wide from 265, the lower one
    // cells 150 wide from 215. With five discharges both end at 965.
    const struct {
        double firstLeft, cellWidth, top;
    } tables[] = {{265, 140, 105}, {215, 150, 400}};
    for (const auto& table : tables) {
        for (int i = 1; i <= p.NumQ; ++i) {
            const std::string text = DischargeHeading(p.Discharge[i]);
            const DrawnItem* heading = nullptr;
            // The heading pointer refers into this vector, so the copy OfKind returns has to be
            // held until the checks below are done.
            const std::vector<DrawnItem> texts = page.OfKind(DrawnItem::Text);
            for (const DrawnItem& item : texts) {
                // The same heading text stands in both tables, so the top decides which is meant:
                // within 5 units of 105 or of 400.
                if (item.text == text && std::abs(item.y1 - table.top) < 5)
                    heading = &item;
            }
            ASSERT_NE(heading, nullptr) << text;
            // For discharge 1 the upper table's cell runs from 265 to 405. The heading must start
            // inside it and end no later than its right side.
            const double cellRight = table.firstLeft + table.cellWidth * i;
            const double width = heading->font.points * static_cast<double>(text.size());
            EXPECT_LE(heading->x1 + width, cellRight) << text;
            EXPECT_GT(heading->x1, cellRight - table.cellWidth) << text;
        }
    }
    // At 10 points "Q = 1.50 cms" takes 120 units and fits a 140 cell with its margins; the 14
    // characters of "Q = 0.0025 cms" would take 140 and must shrink.
    EXPECT_EQ(page.FindText("Q = 1.50 cms")->font.points, 10);
    EXPECT_LT(page.FindText("Q = 0.0025 cms")->font.points, 10);
}

TEST_F(ReportTest, ResultsTablesWidenWithTheDischarges) {
    const struct {
        int n;
        double resultsRight, profilesRight;
    } cases[] = {{1, 405, 365}, {5, 965, 965}};
    for (const auto& c : cases) {
        p.NumQ = static_cast<Int16>(c.n);
        page.Clear();
        PrintResultsReport(page, p, r, "26-12-13");
        double resultsRight = 0, profilesRight = 0;
        for (const DrawnItem& line : page.OfKind(DrawnItem::Line)) {
            // A table's width is read from its top rule, the horizontal line at 100 for the
            // results and at 395 for the profiles.
            if (line.y1 == 100 && line.y2 == 100)
                resultsRight = line.x2;
            if (line.y1 == 395 && line.y2 == 395)
                profilesRight = line.x2;
        }
        EXPECT_EQ(resultsRight, c.resultsRight) << c.n;
        EXPECT_EQ(profilesRight, c.profilesRight) << c.n;
    }
    // the profile rows close with a thick line under the last station
    const auto lines = page.OfKind(DrawnItem::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawnItem& l) {
        return l.y1 == 462 + 60 && l.y2 == 462 + 60 && l.width == 0.35;
    }));
    EXPECT_NE(page.FindText("Q = 1.50 cms"), nullptr);
    EXPECT_EQ(page.FindText(msg::PrintHeaderTitle)->x1, 50);
    EXPECT_EQ(page.FindText("10.0")->x1, 70);
}

TEST_F(ReportTest, PrintCommandSendsEachPageAsItsOwnJob) {
    const struct {
        ActiveViews activeView;
        Int16 numQ;
        size_t pages;
        double unitsDown;
    } cases[] = {
        {ViewResultsTable, 2, 2, 1000}, {ViewProfilePlot, 3, 2, 2000},
        {ViewProfilePlot, 5, 3, 2000},  {ViewProfilePlot, 4, 2, 2000},
        {ViewRatingCurve, 3, 1, 2000},  {ViewNone, 3, 0, 0},
    };
    for (const auto& c : cases) {
        p.NumQ = c.numQ;
        // Filled up to discharge 5 for the largest case; NumQ decides how many of them are
        // printed.
        p.Discharge = {0, 1, 2, 3, 4, 5};
        active = c.activeView;
        RecordingPrinter printer;
        PrintCurrentView(printer, p, r, active, Quantity::HWEl, "26-12-13");
        ASSERT_EQ(printer.pages.size(), c.pages) << c.activeView << " " << c.numQ;
        for (const auto& pg : printer.pages) {
            EXPECT_TRUE(pg.ended);
            EXPECT_EQ(pg.unitsDown, c.unitsDown);
        }
        if (c.activeView == ViewResultsTable) {
            EXPECT_NE(printer.pages[0].surface->FindText("INPUT VALUES :"), nullptr);
            EXPECT_NE(printer.pages[1].surface->FindText("RESULTS :"), nullptr);
        }
        if (c.activeView == ViewProfilePlot && c.numQ == 3) {
            // discharge 3 alone on the upper half of the second page, no separator
            const RecordingSurface& last = *printer.pages[1].surface;
            EXPECT_NE(last.FindText("Flow Description for Q = 3.0 (cms) : Full Flow"), nullptr);
            const auto lines = last.OfKind(DrawnItem::Line);
            // The separator would lie halfway down the 2000 units of the page, starting at 50.
            EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const DrawnItem& l) {
                return l.y1 == 1000 && l.y2 == 1000 && l.x1 == 50;
            }));
        }
    }
}

// The texts of a printed page in order.
std::vector<std::string> PageTexts(const RecordingSurface& page) {
    // Keeps the order of drawing, so comparing two pages also catches a text that is added, lost
    // or moved in the sequence.
    std::vector<std::string> texts;
    for (const DrawnItem& item : page.OfKind(DrawnItem::Text)) {
        texts.push_back(item.text);
    }
    return texts;
}

// A text of an SI page as a US project's page prints it: the units of its
// labels and of its discharge headings in feet and cubic feet per second.
std::string InFeet(const std::string& si) {
    std::string text = LabelInUnits(si, UnitSystem::US);
    // Discharge headings carry their unit bare at the end, so it is swapped here: "Q = 1.50 cms"
    // becomes "Q = 1.50 cfs". The leading space in the test keeps the match to a separate word.
    if (text.ends_with(" cms")) {
        text.replace(text.size() - 3, 3, "cfs");
    }
    return text;
}

// The fixture read as feet, cfs and a roughness height in feet, held in SI
// as a US project holds it: every page of the results, the profiles and the
// rating curve prints the numbers as written, every unit the project's.
TEST_F(ReportTest, AUsProjectPrintsEveryPageInItsUnits) {
    p.CulvRoughType = RoughHeight;
    p.CulvRough = 0.005;
    testing::SetEach(r, &DischargeSolution::hwEl, {101.25, 101.875});
    testing::SetEach(r, &DischargeSolution::normalDepth, {0.6, 0.9});
    for (int q = 1; q <= 2; ++q) {
        for (int i = 1; i <= 3; ++i) {
            // Depths run from 0.35 to 0.8 and velocities from 1 to 4.5 with no value repeated, so
            // a swapped station or discharge would show in the printed text.
            r[q].profile.y[i] = 0.25 * q + 0.1 * i;
            r[q].profile.v[i] = 2.5 * q - 0.5 * i;
        }
    }
    const ActiveViews views[] = {ViewResultsTable, ViewProfilePlot, ViewRatingCurve};
    // Indexed by view, page and text, in the order the views are printed.
    std::vector<std::vector<std::vector<std::string>>> siPages;
    for (const ActiveViews view : views) {
        RecordingPrinter printer;
        PrintCurrentView(printer, p, r, view, Quantity::VelocityDs, "26-12-13");
        siPages.emplace_back();
        for (const auto& printed : printer.pages) {
            siPages.back().push_back(PageTexts(*printed.surface));
        }
    }
    // Both calls convert in place, taking the same numbers as feet: a length of 25 is now held as
    // 7.62 m and must print as 25.0 again. The SI pages above had to be printed before this.
    ProjectToSI(p, UnitSystem::US);
    testing::ResultsToSI(r, UnitSystem::US);
    for (std::size_t v = 0; v < std::size(views); ++v) {
        RecordingPrinter printer;
        PrintCurrentView(printer, p, r, views[v], Quantity::VelocityDs, "26-12-13", {},
                         UnitSystem::US);
        // Stops the test on a different page count, since the loop below uses the printed page's
        // number to index the SI pages.
        ASSERT_EQ(printer.pages.size(), siPages[v].size()) << views[v];
        // The counter hides the fixture's surface of the same name inside this loop.
        for (std::size_t page = 0; page < printer.pages.size(); ++page) {
            std::vector<std::string> expected;
            for (const std::string& text : siPages[v][page]) {
                expected.push_back(InFeet(text));
            }
            EXPECT_EQ(PageTexts(*printer.pages[page].surface), expected)
                << "view " << views[v] << " page " << page;
        }
    }
    // What the translation above stands for, read off the pages themselves.
    RecordingPrinter printer;
    PrintCurrentView(printer, p, r, ViewResultsTable, Quantity::HWEl, "26-12-13", {},
                     UnitSystem::US);
    const RecordingSurface& input = *printer.pages[0].surface;
    const RecordingSurface& results = *printer.pages[1].surface;
    // The expected pages above went through LabelInUnits, so a wrong unit from it could pass on
    // both sides. These literal labels and values do not depend on it.
    for (const char* text : {"U/S Invert Elevation (ft) :", "Roughness Height k (ft) :", "0.005",
                             "Culvert Height (ft) :", "1.200", "Q (cfs)", "100.100"}) {
        EXPECT_NE(input.FindText(text), nullptr) << text;
    }
    for (const char* text : {"Q = 1.50 cfs", "U/S Head Elevation (ft)", "101.875",
                             "Velocity @ D/S End (ft/s)", "Distance U/S (ft)", "V (ft/s)"}) {
        EXPECT_NE(results.FindText(text), nullptr) << text;
    }
}

}  // namespace
}  // namespace brookpass
