// The sizing's table: the recommendation repeated last, a failure named with
// its discharge, and no number shown that was never computed.
#include "output/SizingTable.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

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

TEST(SizingTableTest, CandidatesThenTheRecommendation) {
    SizingResult result;
    SizingCandidate unsolved = Candidate("600 mm", 1, 0.25, SizingCheck::NotSolved);
    unsolved.largestSolved = false;
    unsolved.failedQ = 4.5;
    unsolved.failure = "no normal depth";
    SizingCandidate high = Candidate("8 x 6 ft, \"precast\"", 2, 0.5, SizingCheck::Headwater);
    high.failedQ = 2;
    high.roadQ = 0.75;
    result.candidates = {unsolved, high, Candidate("1200 mm", 1, 1.125, SizingCheck::Pass)};
    result.recommended = 2;
    EXPECT_EQ(SizingCsv(result),
              "label,barrels,area,hw_el,hw_over_d,control,outlet_velocity,road_q,result,failed,"
              "failed_q\n"
              "600 mm,1,0.25,,,,,,fail,not solved,4.5\n"
              "\"8 x 6 ft, \"\"precast\"\"\",2,0.5,102.25,1.5,inlet,3.125,0.75,fail,headwater,2\n"
              "1200 mm,1,1.125,102.25,1.5,inlet,3.125,0,pass,,\n"
              "1200 mm,1,1.125,102.25,1.5,inlet,3.125,0,recommended,,\n");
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
    result.candidates.pop_back();
    result.recommended.reset();
    EXPECT_EQ(SizingCsv(result).find("recommended"), std::string::npos);
    EXPECT_EQ(SizingText(result).substr(SizingText(result).size() - 17), "\nNo size passes.\n");
}

}  // namespace
}  // namespace brookpass
