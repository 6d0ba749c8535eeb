// The sizing's table: the recommendation repeated last, a failure named with
// its discharge, no number shown that was never computed, and a US customary
// table's numbers converted from the SI the search judged in.
#include "output/SizingTable.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

// A candidate solved at the largest discharge, with the same hydraulic values each time. The
// discharge on the road and the failed one keep their defaults until a test sets them.
SizingCandidate Candidate(const char* label, int barrels, double area, SizingCheck check) {
    SizingCandidate c;
    c.size.label = label;
    c.barrels = barrels;
    c.area = area;
    c.check = check;
    c.largestSolved = true;
    c.hwEl = 102.25;
    c.hwOverD = 1.5;
    c.control = GoverningControl::Inlet;
    c.outletVelocity = 3.125;
    return c;
}

// One candidate of each kind: not solved, solved but failing, and passing. The recommendation is
// an index into the list, and its row comes a second time at the end of the CSV under the result
// "recommended".
TEST(SizingTableTest, CandidatesThenTheRecommendation) {
    SizingResult result;
    SizingCandidate unsolved = Candidate("600 mm", 1, 0.25, SizingCheck::NotSolved);
    // Clears the flag but leaves 102.25, 1.5 and 3.125 in the fields: the cells must come out
    // empty because of the flag, not because the values are missing.
    unsolved.largestSolved = false;
    unsolved.failedQ = 4.5;
    unsolved.failure = "no normal depth";
    // A label with a comma and quotes has to be enclosed in quotes in the CSV, with its own quotes
    // doubled; the plain text shows it as it is.
    SizingCandidate high = Candidate("8 x 6 ft, \"precast\"", 2, 0.5, SizingCheck::Headwater);
    high.failedQ = 2;
    high.roadQ = 0.75;
    result.candidates = {unsolved, high, Candidate("1200 mm", 1, 1.125, SizingCheck::Pass)};
    result.recommended = 2;
    // The CSV carries the values unrounded, so the outlet velocity is 3.125 here.
    EXPECT_EQ(SizingCsv(result),
              "label,barrels,area,hw_el,hw_over_d,control,outlet_velocity,road_q,result,failed,"
              "failed_q\n"
              "600 mm,1,0.25,,,,,,fail,not solved,4.5\n"
              "\"8 x 6 ft, \"\"precast\"\"\",2,0.5,102.25,1.5,inlet,3.125,0.75,fail,headwater,2\n"
              "1200 mm,1,1.125,102.25,1.5,inlet,3.125,0,pass,,\n"
              "1200 mm,1,1.125,102.25,1.5,inlet,3.125,0,recommended,,\n");
    // The text table rounds the same velocity to two decimals, the exact half going up to 3.13.
    // Its first column is as wide as the longest label, and the numbers are set to the right.
    EXPECT_EQ(SizingText(result),
              "Size                 Barrels  Area (m2)  HW El. (m)  HW/D  Control  V out (m/s)  "
              "Road Q (cms)  Result\n"
              "600 mm                     1      0.250                                          "
              "              fail: not solved at Q 4.500 (no normal depth)\n"
              "8 x 6 ft, \"precast\"        2      0.500     102.250  1.50  inlet           3.13  "
              "       0.750  fail: headwater at Q 2.000\n"
              "1200 mm                    1      1.125     102.250  1.50  inlet           3.13  "
              "       0.000  pass\n"
              "\n"
              "Recommended: 1200 mm, 1 barrel\n");
    // Removes the passing candidate that index 2 points to, so the index has to go with it.
    result.candidates.pop_back();
    result.recommended.reset();
    EXPECT_EQ(SizingCsv(result).find("recommended"), std::string::npos);
    // 17 characters are the closing sentence with the line break on either side of it.
    EXPECT_EQ(SizingText(result).substr(SizingText(result).size() - 17), "\nNo size passes.\n");
}

// SI values whose feet, ft2, ft/s and cfs are round by the definition of the
// foot (0.3048 m), and others whose feet were worked out by hand.
TEST(SizingTableTest, UsCustomaryCellsAreTheSIValuesConverted) {
    struct Case {
        double area, hwEl, velocity, roadQ, failedQ;  // SI
        SizingCells cells;                            // US customary
    };
    const Case cases[] = {
        {0.9290304,
         30.48,
         3.048,
         0.28316846592,
         0.056633693184,
         {"4 x 3 ft", "2", "10.000", "100.000", "1.50", "inlet", "10.00", "10.000",
          "fail: headwater at Q 2.000"}},
        // 0.5 / 0.3048^2 = 5.38196; 102.25 / 0.3048 = 335.46588; 3.125 / 0.3048 =
        // 10.2526; 0.75 / 0.3048^3 = 26.48600; 4.5 / 0.3048^3 = 158.91600.
        {0.5,
         102.25,
         3.125,
         0.75,
         4.5,
         {"4 x 3 ft", "2", "5.382", "335.466", "1.50", "inlet", "10.25", "26.486",
          "fail: headwater at Q 158.916"}},
    };
    // Only the five quantities with a unit are set from the case; label, barrels, HW/D and control
    // must come through the conversion unchanged.
    for (const Case& c : cases) {
        SizingCandidate candidate = Candidate("4 x 3 ft", 2, c.area, SizingCheck::Headwater);
        candidate.hwEl = c.hwEl;
        candidate.outletVelocity = c.velocity;
        candidate.roadQ = c.roadQ;
        candidate.failedQ = c.failedQ;
        EXPECT_EQ(SizingRowCells(candidate, UnitSystem::US), c.cells) << c.hwEl;
    }

    const SizingCells headings = {"Size",    "Barrels",      "Area (ft2)",   "HW El. (ft)", "HW/D",
                                  "Control", "V out (ft/s)", "Road Q (cfs)", "Result"};
    EXPECT_EQ(SizingHeadings(UnitSystem::US), headings);

    SizingResult result;
    SizingCandidate round = Candidate("4 x 3 ft", 2, 0.9290304, SizingCheck::Pass);
    round.hwEl = 30.48;
    round.outletVelocity = 3.048;
    round.roadQ = 0.28316846592;
    // Copied after the round values are in place, so both rows show the same numbers and differ
    // only in check and failed discharge.
    SizingCandidate failed = round;
    failed.check = SizingCheck::Velocity;
    failed.failedQ = 0.056633693184;
    // The failed one stands first, so index 1 is the passing candidate and the last row of the CSV
    // repeats the second.
    result.candidates = {failed, round};
    result.recommended = 1;
    // The US column names carry their unit (area_ft2, road_q_cfs), unlike the plain SI names. The
    // unrounded values must come back as 10, 100 and 2 without a tail of digits from the division.
    EXPECT_EQ(SizingCsv(result, UnitSystem::US),
              "label,barrels,area_ft2,hw_el_ft,hw_over_d,control,outlet_velocity_ft_per_s,"
              "road_q_cfs,result,failed,failed_q_cfs\n"
              "4 x 3 ft,2,10,100,1.5,inlet,10,10,fail,velocity,2\n"
              "4 x 3 ft,2,10,100,1.5,inlet,10,10,pass,,\n"
              "4 x 3 ft,2,10,100,1.5,inlet,10,10,recommended,,\n");
    // The heading line with its break is 94 characters; the 17 after it are the 8 of the label, 2
    // of spacing and the barrels set to the right in 7.
    EXPECT_EQ(SizingText(result, UnitSystem::US).substr(0, 111),
              "Size      Barrels  Area (ft2)  HW El. (ft)  HW/D  Control  V out (ft/s)  "
              "Road Q (cfs)  Result\n4 x 3 ft        2");
}

}  // namespace
}  // namespace brookpass
