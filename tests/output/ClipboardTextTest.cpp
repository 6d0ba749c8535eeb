/*
 * Checks the text a run's results are copied as, byte for byte, and the HTML beside it through its
 * change of units. Both tests fill a project and its results by hand and run no calculation, so an
 * expected digit can be traced to one assignment. The first test fixes the SI text literally. The
 * second takes the SI output as its reference, converts the same numbers in place and expects only
 * the labels to differ.
 */
#include "output/ClipboardText.h"

#include <gtest/gtest.h>

#include <clocale>

#include "model/Units.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

// Two discharges of two stations, every number picked by hand.
void TwoDischarges(Project& p, RunResults& r) {
    ResetProject(p);
    p.NumQ = 2;
    // Discharges count from 1 and slot 0 is a filler, so 1.5 and 3 belong to r[1] and r[2].
    p.Discharge = {0, 1.5, 3};
    p.TWHeadEl = {0, 100.4567, 100.9};
    for (DischargeSolution& d : r.discharges) {
        // Station 1, at x = 0, is the downstream end and station 2 the upstream one: the expected
        // "U/S End" velocities are the v[2] values.
        d.profile.count = 2;
        d.profile.x = {0, 0, 25};
    }
    testing::SetEach(r, &DischargeSolution::hwEl, {101.2344, 101.9});
    testing::SetEach(r, &DischargeSolution::freeboard, {0.2655, -0.25});
    testing::SetEach(r, &DischargeSolution::headLoss, {0.7777, 1});
    testing::SetEach(r, &DischargeSolution::normalDepth, {0.4, 0.6});
    testing::SetEach(r, &DischargeSolution::criticalDepth, {0.35, 0.5});
    r[1].profile.y[1] = 0.31;
    r[2].profile.y[1] = 0.52;
    r[1].profile.y[2] = 0.36;
    r[2].profile.y[2] = 0.58;
    r[1].profile.v[1] = 2.5;
    r[2].profile.v[1] = 3.5;
    r[1].profile.v[2] = 2.0;
    r[2].profile.v[2] = 3.0;
}

TEST(ClipboardTextTest, TwoDischargesByteForByte) {
    // Keeps the decimal point a dot, whatever locale was set before.
    std::setlocale(LC_ALL, "C");
    Project p;
    RunResults r;
    TwoDischarges(p, r);
    const std::string expected =
        "Q = 1.50\tQ = 3.00\t\r"
        "U/S Head Elevation (m)\t101.234\t101.900\t\r"
        "TW Head Elevation (m)\t100.457\t100.900\t\r"
        "Freeboard (m)\t0.266\t-0.250\t\r"
        "Head Loss (m)\t0.778\t1.000\t\r"
        "Velocity @ U/S End (m/s)\t2.000\t3.000\t\r"
        "Velocity @ D/S End (m/s)\t2.500\t3.500\t\r"
        "Normal Depth (m)\t0.400\t0.600\t\r"
        "Critical Depth (m)\t0.350\t0.500\t\r"
        "\r"
        "Q (cms)\t1.5\t3.0\t\r"
        "X (m)\tY (m)\tV (m/s)\tY (m)\tV (m/s)\t\r"
        "0.000\t0.310\t2.500\t0.520\t3.500\t\r"
        "25.000\t0.360\t2.000\t0.580\t3.000\t\r";
    EXPECT_EQ(ResultsClipboardText(p, r), expected);

    // Two barrels: each barrel's discharge stands first, the rest as they were.
    for (int q = 1; q <= 2; ++q) {
        r.crossings[q].barrels = 2;
        r.crossings[q].barrelQ = p.Discharge[q] / 2;
    }
    // The start of the second row, just after the first carriage return, where the barrel row is
    // expected: 1.5 / 2 = 0.750 and 3 / 2 = 1.500.
    const std::size_t heading = expected.find('\r') + 1;
    EXPECT_EQ(ResultsClipboardText(p, r), expected.substr(0, heading) +
                                              "Discharge per barrel\t0.750\t1.500\t\r" +
                                              expected.substr(heading));
}

// The same numbers read as feet, cfs and ft/s and held in SI, as a US
// project's run holds them: the text and the HTML show them as written,
// under labels naming the project's units.
TEST(ClipboardTextTest, AUsProjectIsCopiedInItsUnits) {
    std::setlocale(LC_ALL, "C");
    Project p;
    RunResults r;
    TwoDischarges(p, r);
    // Taken before the conversion below, which changes p and r in place.
    const std::string siText = ResultsClipboardText(p, r);
    const std::string siHtml = ResultsClipboardHtml(p, r);
    ProjectToSI(p, UnitSystem::US);
    testing::ResultsToSI(r, UnitSystem::US);
    const std::string usText = ResultsClipboardText(p, r, UnitSystem::US);
    EXPECT_EQ(usText, LabelInUnits(siText, UnitSystem::US));
    EXPECT_EQ(ResultsClipboardHtml(p, r, UnitSystem::US), LabelInUnits(siHtml, UnitSystem::US));
    // Literal rows, because the comparison above takes its labels from LabelInUnits and would not
    // show a label which that function left in metres.
    for (const char* line : {"\rU/S Head Elevation (ft)\t101.234\t101.900\t\r",
                             "\rVelocity @ U/S End (ft/s)\t2.000\t3.000\t\r",
                             "\rQ (cfs)\t1.5\t3.0\t\r", "\rX (ft)\tY (ft)\tV (ft/s)\t"}) {
        EXPECT_NE(usText.find(line), std::string::npos) << line;
    }
    EXPECT_NE(ResultsClipboardText(p, r), siText) << "the same SI numbers shown in metres";
}

}  // namespace
}  // namespace brookpass
