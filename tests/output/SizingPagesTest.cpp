// The Size window's copy and printed pages: every candidate once and in
// order over as many pages as it takes, the recommendation in bold and named
// on the last page, no cell running into its neighbour, and the criteria;
// a US customary project's in feet.
#include "output/SizingPages.h"

#include <gtest/gtest.h>

#include "model/Messages.h"
#include "output/RecordingSurface.h"
#include "output/SizingTable.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// Keeps every page for inspection after printing. BeginPage hands out a reference into the vector,
// which the next emplace_back may invalidate, so a page has to be drawn completely before the next
// one begins.
struct Pages : PrintDevice {
    std::vector<testing::RecordingSurface> pages;
    DrawSurface& BeginPage(double) override { return pages.emplace_back(); }
    void EndPage() override {}
};

// Builds candidates S0, S1, ... with areas 0.1, 0.2, ...: those before the recommended index fail
// on headwater, that one and the later ones pass. The barrel count keeps its default, which the
// clipboard test reads as 1.
SizingResult Candidates(std::size_t count, std::size_t recommended) {
    SizingResult result;
    for (std::size_t k = 0; k < count; ++k) {
        SizingCandidate c;
        c.size.label = "S" + std::to_string(k);
        c.area = 0.1 * static_cast<double>(k + 1);
        c.largestSolved = true;
        c.hwEl = 102.5;
        c.check = k < recommended ? SizingCheck::Headwater : SizingCheck::Pass;
        c.failedQ = 4.5;
        result.candidates.push_back(c);
    }
    result.recommended = recommended;
    return result;
}

// The recommendation sits at 40 of 70, with candidates on both sides, so neither the first nor the
// last row can pass for it.
TEST(SizingPagesTest, EveryCandidateOnceInOrderOverThePages) {
    const SizingResult result = Candidates(70, 40);
    SizingCriteria criteria;
    criteria.allowableHwEl = 102.3;
    criteria.maxBarrels = 2;
    Pages printer;
    PrintSizingPages(printer, testing::BoxProject(), result, criteria, "2026-12-14");
    ASSERT_GE(printer.pages.size(), 2u);
    std::size_t next = 0;
    // Title and headings repeat on each page, the criteria stand on the first alone and the
    // recommendation on the last alone.
    for (std::size_t p = 0; p < printer.pages.size(); ++p) {
        const testing::RecordingSurface& page = printer.pages[p];
        EXPECT_NE(page.FindText(msg::SizingPageTitle), nullptr);
        EXPECT_NE(page.FindText(SizingHeadings()[0]), nullptr);
        EXPECT_EQ(page.FindText(CriteriaText(criteria)) != nullptr, p == 0);
        const bool last = p + 1 == printer.pages.size();
        EXPECT_EQ(page.FindText(RecommendationText(result)) != nullptr, last);
        for (const testing::DrawnItem& item : page.OfKind(testing::DrawnItem::Text)) {
            // Picks out the label cells: S0 to S69 have at most three characters, which leaves out
            // the heading "Size", and the height keeps the page's head out of the search.
            if (item.text.rfind('S', 0) == 0 && item.text.size() <= 3 && item.y1 > 140) {
                // Stops the test before a surplus label would index past the candidates.
                ASSERT_LT(next, result.candidates.size());
                EXPECT_EQ(item.text, result.candidates[next].size.label);
                EXPECT_EQ(item.font.bold, next == 40);
                ++next;
            }
            // Ten units a character: no row's cell reaches past the table.
            if (item.y1 > 140 && item.text != RecommendationText(result)) {
                EXPECT_LE(item.x1 + 10.0 * static_cast<double>(item.text.size()), 960.0)
                    << item.text;
            }
        }
    }
    // Each label was compared with the next one due, so reaching 70 here means that none is
    // missing, doubled or out of order.
    EXPECT_EQ(next, result.candidates.size());
}

TEST(SizingPagesTest, CriteriaAndClipboard) {
    SizingCriteria criteria;
    criteria.allowableHwEl = 102.3;
    criteria.maxBarrels = 3;
    criteria.maxHwOverD = 1.2;
    criteria.maxVelocity = 3.5;
    criteria.noOvertopping = true;
    EXPECT_EQ(CriteriaText(criteria),
              "Allowable HW El. 102.300 m; HW/D at most 1.20; outlet velocity at most 3.50 m/s; "
              "up to 3 barrels; no flow over the road");
    // Limits that are not set leave no trace in the text, and a single barrel reads "1 barrel"
    // where three read "up to 3 barrels".
    EXPECT_EQ(CriteriaText({101, 1, std::nullopt, std::nullopt}),
              "Allowable HW El. 101.000 m; 1 barrel");

    const SizingResult result = Candidates(3, 1);
    const std::string text = SizingClipboardText(result);
    // Rows of the copied text end in a carriage return alone, and a tab follows every cell, the
    // last one too.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.rfind("Size\tBarrels\t", 0), 0u);
    EXPECT_NE(text.find("\rS1\t1\t0.200\t102.500\t"), std::string::npos);
    // The second return is an empty row between the table and the recommendation.
    const std::string ending = "\r\rRecommended: S1, 1 barrel\t\r";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    const std::string html = SizingClipboardHtml(result);
    EXPECT_NE(html.find("<tr style=\"font-weight:bold\"><td>S1</td>"), std::string::npos);
    EXPECT_NE(html.find("<p>Recommended: S1, 1 barrel</p>"), std::string::npos);

    // Both candidates pass their check here, so the message follows from the missing
    // recommendation and not from the checks.
    SizingResult none = Candidates(2, 0);
    none.recommended.reset();
    EXPECT_EQ(RecommendationText(none), msg::SizingNonePasses);
}

TEST(SizingPagesTest, UsCustomaryCriteriaClipboardAndPages) {
    struct Case {
        SizingCriteria criteria;  // SI
        const char* text;
    };
    // 30.48 m is 100 ft and 3.048 m/s 10 ft/s by the foot's definition;
    // 102.3 m / 0.3048 = 335.6299 ft, 3.5 m/s / 0.3048 = 11.4829 ft/s.
    const Case cases[] = {
        {{30.48, 3, 3.048, 1.2, true},
         "Allowable HW El. 100.000 ft; HW/D at most 1.20; outlet velocity at most 10.00 ft/s; "
         "up to 3 barrels; no flow over the road"},
        {{102.3, 1, 3.5, std::nullopt, false},
         "Allowable HW El. 335.630 ft; outlet velocity at most 11.48 ft/s; 1 barrel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CriteriaText(c.criteria, UnitSystem::US), c.text);
    }

    SizingResult result = Candidates(3, 1);
    // Gives S1 a round height in feet; its area, 0.2 m2, is 0.2 / 0.3048^2 = 2.1528 ft2, shown as
    // 2.153.
    result.candidates[1].hwEl = 30.48;
    const std::string text = SizingClipboardText(result, UnitSystem::US);
    EXPECT_EQ(text.rfind("Size\tBarrels\tArea (ft2)\tHW El. (ft)\tHW/D\t", 0), 0u);
    EXPECT_NE(text.find("\rS1\t1\t2.153\t100.000\t"), std::string::npos);
    const std::string html = SizingClipboardHtml(result, UnitSystem::US);
    EXPECT_NE(html.find("<th>V out (ft/s)</th><th>Road Q (cfs)</th>"), std::string::npos);
    EXPECT_NE(html.find("<td>S1</td><td>1</td><td>2.153</td><td>100.000</td>"), std::string::npos);

    Project project = testing::BoxProject();
    // The printed pages take their units from the project, whereas the clipboard functions are
    // told theirs by an argument.
    project.Units = UnitSystem::US;
    Pages printer;
    // These criteria hold no "100.000", so finding that text below must come from S1's row. The
    // 102.5 m of the other two is 336.286 ft; "102.500" would be a height left in metres.
    PrintSizingPages(printer, project, result, cases[1].criteria, "2026-12-14");
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_NE(printer.pages[0].FindText(cases[1].text), nullptr);
    EXPECT_NE(printer.pages[0].FindText("100.000"), nullptr);
    EXPECT_EQ(printer.pages[0].FindText("102.500"), nullptr);
}

}  // namespace
}  // namespace brookpass
