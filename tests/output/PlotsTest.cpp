/*
 * Checks what the profile and rating curve plots put on the screen and on paper, by letting them
 * draw on a surface that records each item. The fixtures fill a project and its results by hand,
 * without running the hydraulics; a test then draws, prints or asks for a readout and searches the
 * recorded items by text or geometry. Expected places follow from the axes: the profile's grid
 * spans 200 to 800 both ways, the rating grid 200 to 900 across and 100 to 800 down. A screen
 * drawing clears the surface, so a picture needed later must be copied or drawn on another
 * surface.
 */
#include "output/Plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "hydraulics/Stations.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Units.h"

#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::DrawnItem;
using testing::RecordingSurface;

// A 30 m culvert from 100 down to 99.4 m, 1.5 m high, with a solved
// discharge whose surface falls linearly from 1.0 m to 0.7 m deep.
class ProfilePlotTest : public ::testing::Test {
  protected:
    Project p;
    RunResults r;
    RecordingSurface surface;

    // The project's arrays are read from entry 1, hence the leading 0 in each list. The slope of
    // 0.02 has to agree with the inverts and the length: (100 - 99.4) / 30.
    void SetUp() override {
        ResetProject(p);
        p.UsInvertEl = 100;
        p.DsInvertEl = 99.4;
        p.Rise = 1.5;
        p.CulvLength = 30;
        p.NumQ = 2;
        p.Discharge = {0, 2.5, 3};
        p.TWHeadEl = {0, 99.9, 101};
        for (DischargeSolution& d : r.discharges) {
            d.slope = 0.02;
        }
        // Each discharge gets the same stations, with the counts set first because the loop below
        // runs to r.Stations().count.
        const StationLayout stations = LayStations(30);
        for (DischargeSolution& d : r.discharges) {
            d.profile.count = stations.count;
        }
        for (int i = 1; i <= r.Stations().count; ++i) {
            for (DischargeSolution& d : r.discharges) {
                d.profile.x[i] = stations.x[i];
            }
            for (int q = 1; q <= 2; ++q) {
                // Distance is measured from the outlet, so the depth is 0.7 + 0.3 = 1.0 at x 0 and
                // 0.7 at x 30. The distances must be in place before this line reads them.
                r[q].profile.y[i] = 0.7 + 0.3 * (1 - r.Stations().x[i] / 30);
            }
        }
        // These lists have no placeholder: their first value belongs to discharge 1.
        testing::SetEach(r, &DischargeSolution::hwEl, {101.62, 101.62});
        testing::SetEach(r, &DischargeSolution::normalDepth, {0.6, 0.6});
        testing::SetEach(r, &DischargeSolution::criticalDepth, {0.5, 0.5});
        r[1].regime = FlowRegime::M1Normal;
        r[2].regime = FlowRegime::S2;
    }

    // Discharge 1 as the screen shows it, or as the upper half of a page.
    void DrawOrPrint(bool printed) {
        // Clearing here leaves the items of one picture alone on the surface, whichever branch
        // draws it, so callers can loop over both.
        surface.Clear();
        if (printed) {
            PrintProfile(surface, p, r, 1, 0, "26-12-13");
        } else {
            DrawProfile(surface, p, r, 1);
        }
    }
};

// The cursor reads the distance and elevation under it, inside the grid.
TEST_F(ProfilePlotTest, TheReadoutIsThePlaceUnderTheCursor) {
    // The grid's lower right corner: the outlet, at the axis's 99.00 m.
    EXPECT_EQ(ProfileReadout(p, r, 1, 800, 800), "Distance U/S = 0.00 m   Elevation = 99.000 m");
    // Fifty plot units up from the bottom is 50 / 600 of the 3 m axis, or 0.25 m above 99.
    EXPECT_EQ(ProfileReadout(p, r, 1, 800, 750), "Distance U/S = 0.00 m   Elevation = 99.250 m");
    // The grid runs from 200 to 800 both ways: x 150 is left of it and y 850 below it, so neither
    // place has a reading.
    EXPECT_EQ(ProfileReadout(p, r, 1, 150, 500), std::nullopt);
    EXPECT_EQ(ProfileReadout(p, r, 1, 500, 850), std::nullopt);
}

// The axis runs from 99 to 102 in six steps of 0.5 m, each 100 units high. An elevation label
// starts 10 units above its line, so 99.00 on the line at 800 stands at 790 and 99.50 at 690. The
// distance labels start 10 units left of their lines, with 0.00 at the right, where the outlet is.
TEST_F(ProfilePlotTest, GridAxesAndLabels) {
    DrawProfile(surface, p, r, 1);
    const DrawnItem* lowest = surface.FindText("99.00");
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(lowest->x1, 30);  // in line with the others
    EXPECT_EQ(lowest->y1, 790);
    const DrawnItem* next = surface.FindText("99.50");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->x1, 30);
    EXPECT_EQ(next->y1, 690);
    ASSERT_NE(surface.FindText("102.00"), nullptr);
    const DrawnItem* zero = surface.FindText("0.00");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->x1, 790);
    EXPECT_EQ(zero->y1, 900);
    const DrawnItem* far = surface.FindText("30.00");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->x1, 190);

    int horizontal = 0, vertical = 0;
    for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
        // Width, style and colour single out the grid; the thicker barrel and water lines and the
        // dashed and dotted depth lines drop out.
        if (line.width != 1 || line.style != LineStyle::Solid || !(line.colour == colours::Black))
            continue;
        horizontal += line.y1 == line.y2 && line.x1 == 200 && line.x2 == 800;
        vertical += line.x1 == line.x2 && line.y1 == 800 && line.y2 == 200;
    }
    // Each axis has one line more than it has steps: six steps of elevation give seven lines, and
    // five steps of 6 m along the culvert give six.
    EXPECT_EQ(horizontal, 7);
    EXPECT_EQ(vertical, 6);
}

TEST_F(ProfilePlotTest, LegendAvoidsTheTailwaterMark) {
    // Axis 99 to 102: the middle is 100.5.
    DrawProfile(surface, p, r, 1);  // tailwater 99.9, low
    auto boxes = surface.OfKind(DrawnItem::Rectangle);
    // The legend's frame is the only rectangle in the picture, so the kind alone finds it.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 820);
    EXPECT_EQ(boxes[0].y1, 200);
    EXPECT_EQ(boxes[0].x2, 970);
    EXPECT_EQ(boxes[0].y2, 330);
    // The captions keep their places within the box, 20 and 70 units below its top.
    EXPECT_EQ(surface.FindText("Normal")->y1, 220);
    EXPECT_EQ(surface.FindText("Critical")->y1, 270);

    surface.Clear();
    DrawProfile(surface, p, r, 2);  // tailwater 101, in the upper half
    boxes = surface.OfKind(DrawnItem::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    // The box keeps its height of 130 and now rests on the grid's bottom line: 800 - 130 = 670.
    EXPECT_EQ(boxes[0].y1, 670);
    EXPECT_EQ(boxes[0].y2, 800);

    surface.Clear();
    // The comparison is strict: only a tailwater above the middle sends the legend down, so
    // equality keeps it at the top.
    p.TWHeadEl[2] = 100.5;  // exactly the middle: upper right
    DrawProfile(surface, p, r, 2);
    EXPECT_EQ(surface.OfKind(DrawnItem::Rectangle)[0].y1, 200);
}

TEST_F(ProfilePlotTest, WaterSurfaceMarksAndDescription) {
    DrawProfile(surface, p, r, 1);
    std::vector<DrawnItem> water;
    for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
        // The headwater's mark is also 3 wide but level, so asking for a slope in both directions
        // leaves the segments of the water surface.
        if (line.width == 3 && line.colour == colours::Navy && line.x1 != line.x2 &&
            line.y1 != line.y2)
            water.push_back(line);
    }
    // Neighbouring stations are joined in pairs, so n stations give n - 1 segments.
    ASSERT_EQ(water.size(), static_cast<size_t>(r.Stations().count - 1));
    // outlet: bed 99.4 + depth 1.0 = 100.4 at x 800; inlet: 100 + 0.7 at x 200
    EXPECT_EQ(water.front().x1, 800);
    // In exact arithmetic this is 200 + 1.6 / 3 x 600 = 520. The cast cuts off the fraction, and
    // 102 - 100.4 may fall a hair short of 1.6 in floating point, so the expectation repeats the
    // calculation instead of naming a number that could be one off.
    EXPECT_EQ(water.front().y1, 200 + static_cast<int>((102 - 100.4) / 3 * 600));
    EXPECT_EQ(water.back().x2, 200);
    EXPECT_EQ(water.back().y2, 200 + static_cast<int>((102 - 100.7) / 3 * 600));

    const DrawnItem* head = surface.FindText("101.620");
    ASSERT_NE(head, nullptr);
    // Seven characters of 10 units each, from 110, end at 180, which leaves 20 units before the
    // inlet face at 200. The tailwater's value starts 10 units beyond the outlet at 800.
    EXPECT_EQ(head->x1, 110);
    EXPECT_EQ(head->colour, colours::Black);
    const DrawnItem* tail = surface.FindText("99.900");
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->x1, 810);
    const DrawnItem* desc = surface.FindText("Flow Description : M1 - Normal");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->x1, 50);
    EXPECT_EQ(desc->y1, 30);
    EXPECT_EQ(desc->font, PlotScreenFont);
}

TEST_F(ProfilePlotTest, DepthLinesDashedAndDottedParallelToTheInvert) {
    DrawProfile(surface, p, r, 1);
    const auto lines = surface.OfKind(DrawnItem::Line);
    // The start at x 800 picks the line inside the barrel rather than a sample in the legend,
    // whose box begins at 820.
    const auto normal = std::find_if(lines.begin(), lines.end(), [](const DrawnItem& l) {
        return l.style == LineStyle::Dashed && l.x1 == 800;
    });
    ASSERT_NE(normal, lines.end());
    EXPECT_EQ(normal->colour, colours::Green);
    // The normal depth of 0.6 m is added to the bed at both ends: 99.4 + 0.6 = 100.0 at the outlet
    // and 100.6 at the inlet. The line therefore climbs 0.6 m, as the invert does.
    EXPECT_EQ(normal->y1, 200 + static_cast<int>((102 - 100.0) / 3 * 600));
    EXPECT_EQ(normal->y2, 200 + static_cast<int>((102 - 100.6) / 3 * 600));
    // This one is the legend's sample: it starts at 825, inside the box, and lies at 290, 20 units
    // below the top of its caption at 270.
    const auto critical = std::find_if(lines.begin(), lines.end(), [](const DrawnItem& l) {
        return l.style == LineStyle::Dotted && l.x1 == 825;
    });
    ASSERT_NE(critical, lines.end());
    EXPECT_EQ(critical->colour, colours::Maroon);
    EXPECT_EQ(critical->y1, 290);
}

class RatingCurveTest : public ProfilePlotTest {
  protected:
    // The second reset drops the barrel's dimensions that the base fixture set, since a rating
    // curve is drawn from discharges and results. The discharges are out of order on purpose of
    // the sorting test: 3, 1, 12.95.
    void SetUp() override {
        ProfilePlotTest::SetUp();
        ResetProject(p);
        p.NumQ = 3;
        p.Discharge = {0, 3, 1, 12.95};
        p.TWHeadEl = {0, 10.5, 10.2, 11};
        testing::SetEach(r, &DischargeSolution::hwEl, {2.0, 1.23456, 3.0});
        // The count tells which station is the last, and so which velocity is the upstream one.
        // Entry 1 is the outlet and entry 16 the inlet, which the downstream and upstream velocity
        // curves read.
        r[1].profile.count = 16;
        r[2].profile.count = 16;
        r[3].profile.count = 16;
        r[1].profile.v[1] = 1.5;
        r[2].profile.v[1] = 1.1;
        r[3].profile.v[1] = 2.2;
        r[1].profile.v[16] = 0.9;
        r[2].profile.v[16] = 0.8;
        r[3].profile.v[16] = 1.2;
    }
};

// The cursor reads the computed point nearest to it, not the place it is at.
TEST_F(RatingCurveTest, TheReadoutSnapsToTheNearestPoint) {
    // The point of Q 1 stands at (246, 734) on its axes.
    EXPECT_EQ(RatingReadout(p, r, Quantity::HWEl, 255, 720),
              "Q = 1 cms   U/S Head Elev. = 1.235 m");
    // The point of 12.95 stands at x 804, 76 units from the cursor. Snapping has no limit of
    // distance that this exceeds; the cursor only has to be within the axes.
    EXPECT_EQ(RatingReadout(p, r, Quantity::VelocityUs, 880, 300),
              "Q = 12.95 cms   U/S Velocity = 1.200 m/s");
    EXPECT_EQ(RatingReadout(p, r, Quantity::HWEl, 100, 500), std::nullopt) << "off the axes";
}

TEST_F(RatingCurveTest, PointsInOrderOfDischargeWithMarkers) {
    // The returned markers count from 0 in order of discharge, while RatingValue counts from 1 in
    // the project's own order. The smallest discharge, 1, is therefore markers[0] but index 2 in
    // the project. Its head of 1.23456 is rounded to three decimals, and the point is placed by
    // the rounded value.
    const RatingMarkers markers = DrawRatingCurve(surface, p, r, Quantity::HWEl);
    EXPECT_EQ(RatingValue(p, r, Quantity::HWEl, 2), 1.235);
    // values 1.235, 2, 3: step 0.5 from 1.0 to 3.5; discharges to 12.5
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(markers[i].visible);
    // Three discharges fill three markers; the ones left over are hidden instead of standing at
    // some old or zero place.
    EXPECT_FALSE(markers[3].visible);
    EXPECT_FALSE(markers[4].visible);
    // Q 1 of an axis grown to 15 (five steps of 2.5 would end short of 12.95)
    EXPECT_EQ(markers[0].left, 200 + 46 - 6);
    // The point lies at 100 + 634 = 734 after the fraction is cut off, and the marker's top edge
    // is its radius of 6 higher, at 728. Its left edge comes the same way from 1 / 15 x 700 = 46.
    EXPECT_EQ(markers[0].top, 100 + static_cast<int>((3.5 - 1.235) / 2.5 * 700) - 6);
    EXPECT_EQ(markers[2].left, 804 - 6);  // 12.95 within the axis
    const auto circles = surface.OfKind(DrawnItem::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].x1, 200 + 46);                       // centred on the point
    EXPECT_EQ(circles[0].x2, 12);                             // diameter
    EXPECT_FALSE(circles[0].filled);                          // the curve shows through
    EXPECT_EQ(surface.items.back().kind, DrawnItem::Circle);  // above everything

    std::vector<DrawnItem> curve;
    for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
        // The colour sets the curve apart from the grid and the markers.
        if (line.colour == colours::BrightGreen)
            curve.push_back(line);
    }
    // Three points make two segments, and the shared end shows that they are joined in order of
    // discharge.
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].x2, curve[1].x1);
    EXPECT_EQ(curve[1].x2, 804);
    EXPECT_EQ(curve[0].width, 2);
}

TEST_F(RatingCurveTest, LabelsAndTitles) {
    DrawRatingCurve(surface, p, r, Quantity::HWEl);
    // six steps of 2.5 to 15, each label centred under its place on the axis
    const struct {
        const char* text;
        int x;
    } qLabels[] = {{"0.00", 200},  {"2.50", 316},  {"5.00", 433}, {"7.50", 550},
                   {"10.00", 666}, {"12.50", 783}, {"15.00", 900}};
    for (const auto& q : qLabels) {
        const DrawnItem* label = surface.FindText(q.text);
        ASSERT_NE(label, nullptr) << q.text;
        // A character is 10 units wide here, so half a text is 5 units a character: 10.00 around
        // 666 starts at 641.
        EXPECT_EQ(label->x1, q.x - 5.0 * label->text.size());
        EXPECT_EQ(label->y1, 820);
    }
    const DrawnItem* low = surface.FindText("1.000");
    ASSERT_NE(low, nullptr);
    // The value labels are aligned on the right and end at 190, just short of the axis at 200.
    // Five characters take 50 units, so 1.000 starts at 140.
    EXPECT_EQ(low->x1, 190 - 50);
    EXPECT_EQ(low->y1, 790);
    ASSERT_NE(surface.FindText("3.500"), nullptr);
    const DrawnItem* title = surface.FindText("U/S Head Elev.");
    ASSERT_NE(title, nullptr);
    // Fourteen characters take 140 units, so the title is centred on x 100.
    EXPECT_EQ(title->x1, 100 - 70);
    EXPECT_EQ(title->y1, 440);
    EXPECT_EQ(surface.FindText("(m)")->y1, 470);
    EXPECT_EQ(surface.FindText("Discharge (cms)")->x1, 500 - 75);

    // Nothing clears the surface between the two drawings here. The missing (m) below shows that
    // the second replaced the first.
    DrawRatingCurve(surface, p, r, Quantity::VelocityDs);
    EXPECT_NE(surface.FindText("D/S Velocity"), nullptr);
    EXPECT_NE(surface.FindText("(m/s)"), nullptr);
    EXPECT_EQ(surface.FindText("(m)"), nullptr);
    EXPECT_EQ(RatingValue(p, r, Quantity::VelocityUs, 3), 1.2);  // the velocity at the upstream end
    // Downstream is entry 1 of the velocities, at the outlet.
    EXPECT_EQ(RatingValue(p, r, Quantity::VelocityDs, 3), 2.2);
}

TEST_F(RatingCurveTest, FineStepsLabelEachPlaceDistinctly) {
    // The largest discharge gives a step of 0.0125 / 5 = 0.0025. With two decimals, neighbouring
    // labels would read the same.
    p.Discharge = {0, 0.005, 0.0025, 0.0125};
    DrawRatingCurve(surface, p, r, Quantity::HWEl);
    for (const char* label : {"0.0000", "0.0025", "0.0050", "0.0075", "0.0100", "0.0125"}) {
        EXPECT_NE(surface.FindText(label), nullptr) << label;
    }
}

TEST_F(RatingCurveTest, PrintedWithPaddedLabelsAndAHeader) {
    testing::SetEach(r, &DischargeSolution::hwEl, {101.2, 102.5, 103.1});
    p.ProjectDesc = "Culvert at Mill Lane";
    PrintRatingCurve(surface, p, r, Quantity::HWEl, "26-12-13");
    // Paper labels start with a space and carry no closing zeros, so 101 and 101.5 stand where the
    // screen would show 101.000 and 101.500.
    for (const char* label :
         {" 101", " 101.5", " 102", " 102.5", " 103", " 103.5", " 0", " 2.5", " 12.5"}) {
        EXPECT_NE(surface.FindText(label), nullptr) << label;
    }
    // The screen's markers, hollow, in the page's black.
    const auto rings = surface.OfKind(DrawnItem::Circle);
    EXPECT_EQ(rings.size(), 3u);
    for (const DrawnItem& ring : rings) {
        EXPECT_FALSE(ring.filled);
    }
    for (const DrawnItem& item : surface.items) {
        EXPECT_EQ(item.colour, colours::Black);
    }
    const DrawnItem* title = surface.FindText(msg::PrintHeaderTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 50);
    EXPECT_EQ(title->y1, 50);
    EXPECT_EQ(title->font, PrintHeaderFont);
    // The project's description follows the title on its line: the title starts at 50 and takes 10
    // units a character, and a gap of 10 comes after it.
    EXPECT_EQ(surface.FindText("Culvert at Mill Lane")->x1,
              60 + 10.0 * std::string(msg::PrintHeaderTitle).size());
    // The date is aligned on the right to 990: its fifteen characters take 150 units.
    EXPECT_EQ(surface.FindText("Date : 26-12-13")->x1, 990 - 150);
}

TEST_F(ProfilePlotTest, PrintedTwoToAPage) {
    PrintProfile(surface, p, r, 1, 0, "26-12-13");
    const DrawnItem* desc = surface.FindText("Flow Description for Q = 2.5 (cms) : M1 - Normal");
    ASSERT_NE(desc, nullptr);
    // The places on the upper half are the ones to which the lower half adds its top of 1000: this
    // line at 125 comes back at 1125.
    EXPECT_EQ(desc->x1, 100);
    EXPECT_EQ(desc->y1, 125);
    EXPECT_EQ(surface.FindText(msg::PrintHeaderTitle)->y1, 75);
    EXPECT_EQ(surface.FindText("99.00")->x1, 100);
    EXPECT_EQ(surface.FindText("99.00")->font, PrintAxisFont);
    EXPECT_EQ(surface.FindText("0.00")->y1, 860);
    // the headwater value sits on its level line, which ends 10 units before the inlet face
    const DrawnItem* head = surface.FindText("101.620");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->x1, 200 - 10 - 70);

    surface.Clear();
    // The lower half prints no header, as the page already has one from the upper half, and rules
    // a line across the page at its own top. Its legend sits at 1000 + 670, because the tailwater
    // of 101 lies above the middle of the axis at 100.5.
    PrintProfile(surface, p, r, 2, 1000, "26-12-13");
    EXPECT_NE(surface.FindText("Flow Description for Q = 3.0 (cms) : S2"), nullptr);
    EXPECT_EQ(surface.FindText("Flow Description for Q = 3.0 (cms) : S2")->y1, 1125);
    EXPECT_EQ(surface.FindText(msg::PrintHeaderTitle), nullptr);
    const auto lines = surface.OfKind(DrawnItem::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawnItem& l) {
        return l.x1 == 50 && l.y1 == 1000 && l.x2 == 950 && l.y2 == 1000 && l.width == 0.5;
    }));
    const auto boxes = surface.OfKind(DrawnItem::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].y1, 1670);
    EXPECT_EQ(boxes[0].x2, 950);
    EXPECT_EQ(boxes[0].width, 0.18);
}

// On paper the lines are weighed in millimetres: the barrel heaviest, then
// the water surface, the dashed and dotted depth lines, and the grid.
TEST_F(ProfilePlotTest, PrintedLinesHaveWeightsOfTheirOwn) {
    PrintProfile(surface, p, r, 1, 0, "26-12-13");
    // Returns the width of the first line that matches. The -1 for no match equals no real weight,
    // so a line that was not drawn fails its expectation below.
    const auto weightOf = [&](auto match) {
        for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
            if (match(line))
                return line.width;
        }
        return -1.0;
    };
    // The barrel is matched by its ends alone, without its style, so it has to be recorded before
    // any depth line that spans the same distance. The grid's lines run the other way, from 200 to
    // 800, and don't match.
    const double barrel = weightOf([](const DrawnItem& l) { return l.x1 == 800 && l.x2 == 200; });
    const double water = weightOf([](const DrawnItem& l) {  // a segment between two stations
        // The segment from the outlet ends at the next station, strictly inside the grid, which
        // keeps out lines running the whole length.
        return l.x1 == 800 && l.x2 > 200 && l.x2 < 800 && l.style == LineStyle::Solid;
    });
    const double normal =
        weightOf([](const DrawnItem& l) { return l.style == LineStyle::Dashed && l.x1 == 800; });
    const double critical =
        weightOf([](const DrawnItem& l) { return l.style == LineStyle::Dotted && l.x1 == 800; });
    // The grid's top line stands for all of it: it is level at y 200.
    const double grid = weightOf([](const DrawnItem& l) { return l.y1 == 200 && l.y2 == 200; });
    EXPECT_EQ(barrel, 0.5);
    EXPECT_EQ(water, 0.35);
    EXPECT_EQ(normal, 0.25);
    EXPECT_EQ(critical, 0.25);
    EXPECT_EQ(grid, 0.1);
}

// Showing a discharge again draws it afresh, never over its old picture.
TEST_F(ProfilePlotTest, DrawingTwiceGivesTheSamePicture) {
    DrawProfile(surface, p, r, 1);
    const std::vector<DrawnItem> first = surface.items;
    DrawProfile(surface, p, r, 1);
    // Had the second drawing been added to the first, there would be twice as many items. The size
    // is asserted first because the loop indexes both lists together.
    ASSERT_EQ(surface.items.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(surface.items[i].text, first[i].text);
        EXPECT_EQ(surface.items[i].x1, first[i].x1);
        EXPECT_EQ(surface.items[i].y1, first[i].y1);
        EXPECT_EQ(surface.items[i].x2, first[i].x2);
        EXPECT_EQ(surface.items[i].y2, first[i].y2);
    }
    EXPECT_EQ(surface.clears, 2);
}

TEST_F(ProfilePlotTest, AxisTitlesWithUnits) {
    DrawProfile(surface, p, r, 1);
    const DrawnItem* elevation = surface.FindText("Elevation (m)");
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->x1, 30);
    // A text is 20 units high, so the title ends above the topmost label.
    EXPECT_LT(elevation->y1 + 20, surface.FindText("102.00")->y1);
    const DrawnItem* distance = surface.FindText("Distance from outlet (m)");
    ASSERT_NE(distance, nullptr);
    // The title has 24 characters, 240 units in all, so it starts at 380 to have its middle at
    // 500.
    EXPECT_EQ(distance->x1 + 10 * 24 / 2, 500);  // centred under the grid
    EXPECT_GT(distance->y1, surface.FindText("0.00")->y1 + 20);

    surface.Clear();
    PrintProfile(surface, p, r, 2, 1000, "26-12-13");
    ASSERT_NE(surface.FindText("Elevation (m)"), nullptr);
    EXPECT_EQ(surface.FindText("Elevation (m)")->font, PrintPlotFont);
    ASSERT_NE(surface.FindText("Distance from outlet (m)"), nullptr);
    // On the lower half the distance labels stand at 1000 + 860 and are 20 high. The title has to
    // fit between them and the page's end at 2000.
    EXPECT_GT(surface.FindText("Distance from outlet (m)")->y1, 1860 + 20);
    EXPECT_LT(surface.FindText("Distance from outlet (m)")->y1 + 20, 2000);
}

// The printed plots of several barrels are titled per barrel as their views
// are: a profile at the right end of its flow description line on either
// half of the page, the rating curve below its plot. One barrel's pages
// name no barrels.
TEST_F(ProfilePlotTest, PrintedPlotsOfSeveralBarrelsAreTitledPerBarrel) {
    surface.widthPerPoint = 1;  // 8 units a character of the plot's type
    // The fixture gives both discharges the same headwater; a different second one gives the
    // rating curve a rise to draw.
    r[2].hwEl = 101.8;
    struct Page {
        const char* name;
        // The lambdas capture by reference, so each call prints the project and results as they
        // are then, with the barrel count set in the loop below.
        std::function<void()> print;
        const char* caption;
        double top;
        bool besideFlowLine;  // at the right end of the flow description line
    };
    const std::vector<Page> pages = {
        {"upper profile", [&] { PrintProfile(surface, p, r, 1, 0, "26-12-13"); },
         msg::ResPlotCaption, 125, true},
        {"lower profile", [&] { PrintProfile(surface, p, r, 2, 1000, "26-12-13"); },
         msg::ResPlotCaption, 1125, true},
        {"rating curve", [&] { PrintRatingCurve(surface, p, r, Quantity::HWEl, "26-12-13"); },
         msg::RatPlotCaption, 1000, false},
    };
    // The x at which a text ends. Font points times characters is its width only while
    // widthPerPoint is 1, as set above.
    const auto right = [](const DrawnItem& text) {
        return text.x1 + text.font.points * static_cast<double>(text.text.size());
    };
    for (int barrels : {1, 2, 12}) {
        r.crossings[1].barrels = barrels;
        for (const Page& page : pages) {
            SCOPED_TRACE(std::string(page.name) + ", " + std::to_string(barrels) + " barrels");
            surface.Clear();
            page.print();
            const DrawnItem* title = surface.FindText(page.caption + msg::PerBarrelTitle(barrels));
            if (barrels == 1) {
                EXPECT_EQ(title, nullptr);
                // Without a caption, the word must be absent from every text on the page, and the
                // bare caption must not appear either.
                for (const DrawnItem& text : surface.OfKind(DrawnItem::Text)) {
                    EXPECT_EQ(text.text.find("barrel"), std::string::npos) << text.text;
                    EXPECT_NE(text.text, page.caption);
                }
                continue;
            }
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->y1, page.top);
            EXPECT_EQ(title->font, PrintPlotFont);
            if (!page.besideFlowLine) {
                EXPECT_EQ(title->x1, 100);
                continue;
            }
            // The title is aligned on the right to 950, so it grows leftwards with its length;
            // twelve barrels make the longest one tried here.
            EXPECT_EQ(right(*title), 950);
            const auto texts = surface.OfKind(DrawnItem::Text);
            const auto flowLine = std::find_if(texts.begin(), texts.end(), [&](const DrawnItem& t) {
                // Searching backwards from position 0 can match only at the start, so this asks
                // whether the text begins with these words.
                return t.text.rfind("Flow Description", 0) == 0;
            });
            ASSERT_NE(flowLine, texts.end());
            EXPECT_EQ(flowLine->y1, page.top);
            // At least 10 units, one character of the usual width, stay free between the two texts
            // on the line.
            EXPECT_GE(title->x1, right(*flowLine) + 10);
        }
    }
}

// Treats each text as a box 10 units a character wide and 20 high. The comparisons are strict, so
// boxes that only touch do not overlap.
bool Overlap(const DrawnItem& a, const DrawnItem& b) {
    const double aw = 10.0 * a.text.size(), bw = 10.0 * b.text.size();
    return a.x1 < b.x1 + bw && b.x1 < a.x1 + aw && a.y1 < b.y1 + 20 && b.y1 < a.y1 + 20;
}

// Whatever the culvert's length and the headwater's level, its value
// overprints no other text: not the elevation labels left of the inlet,
// not their title.
TEST_F(ProfilePlotTest, TheHeadwaterValueKeepsClearOfTheLabels) {
    p.Rise = 1.5;
    // The length decides where the inlet face stands. At 30 m it is on the grid's left edge, at
    // 200; at 54.3 m on an axis to 60 it is at 257, inside the grid, and the value has to find
    // room beside it.
    for (double length : {30.0, 50.0, 52.5, 54.3, 60.0}) {
        for (double head : {101.2, 101.325, 101.62, 101.85, 101.95, 102.0}) {
            p.CulvLength = length;
            r[1].hwEl = head;
            // The value is formatted as the plot formats it, to three decimals, so that its text
            // can be looked up.
            const std::string value = PatternText(head, 3);
            for (bool printed : {false, true}) {
                DrawOrPrint(printed);
                const DrawnItem* mark = surface.FindText(value);
                ASSERT_NE(mark, nullptr) << length << " " << head;
                // the inlet face never runs through its digits
                const double barrel = printed ? 0.5 : 4;
                for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
                    // Only upright lines of the barrel's weight can be the inlet face, and that
                    // weight is 4 on the screen but 0.5 on paper.
                    if (line.x1 != line.x2 || line.width != barrel)
                        continue;
                    // A line runs through the digits when its x is strictly within the text's
                    // width and its span overlaps the text's height of 20.
                    const bool through = line.x1 > mark->x1 &&
                                         line.x1 < mark->x1 + 10.0 * value.size() &&
                                         std::min(line.y1, line.y2) < mark->y1 + 20 &&
                                         mark->y1 < std::max(line.y1, line.y2);
                    EXPECT_FALSE(through)
                        << (printed ? "paper " : "screen ") << length << " " << head;
                }
                for (const DrawnItem& other : surface.OfKind(DrawnItem::Text)) {
                    // The value would overlap itself, so texts equal to it are passed over.
                    EXPECT_TRUE(other.text == value || !Overlap(*mark, other))
                        << (printed ? "paper " : "screen ") << length << " " << head << ": "
                        << other.text;
                    // nor does the headwater's line cross a text left of the grid
                    for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
                        // Level lines are checked against texts that start left of the grid. The
                        // value itself is exempt, because it sits on the headwater's line.
                        if (other.text == value || other.x1 >= 200 || line.y1 != line.y2 ||
                            line.x1 == line.x2)
                            continue;
                        const bool crosses =
                            line.y1 > other.y1 && line.y1 < other.y1 + 20 &&
                            std::min(line.x1, line.x2) < other.x1 + 10.0 * other.text.size() &&
                            other.x1 < std::max(line.x1, line.x2);
                        EXPECT_FALSE(crosses) << (printed ? "paper " : "screen ") << length << " "
                                              << head << ": " << other.text;
                    }
                }
            }
        }
    }
}

// A culvert whose headwater lies above six steps of the rule and whose
// length lies beyond five: both axes grow, and everything the plot draws
// lies on its axes.
TEST_F(ProfilePlotTest, EveryPointLiesInsideItsAxes) {
    p.UsInvertEl = 21.2;
    p.DsInvertEl = 20.96;
    p.Rise = 1;
    p.CulvLength = 54.3;
    p.TWHeadEl = {0, 21, 21};
    for (DischargeSolution& d : r.discharges) {
        // The slope must match the new inverts: they differ by 0.24 m over 54.3 m.
        d.slope = 0.24 / 54.3;
    }
    // The fixture's stations were laid over 30 m, so a new length needs new ones, and the depths
    // below are set from them.
    const StationLayout stations = LayStations(54.3);
    for (DischargeSolution& d : r.discharges) {
        d.profile.count = stations.count;
    }
    for (int i = 1; i <= r.Stations().count; ++i) {
        for (DischargeSolution& d : r.discharges) {
            d.profile.x[i] = stations.x[i];
        }
        // The depth grows from 0.5 m at the outlet to 1.0 m at the inlet, where the surface just
        // reaches the soffit.
        r[1].profile.y[i] = 0.5 + 0.5 * r.Stations().x[i] / 54.3;
    }
    testing::SetEach(r, &DischargeSolution::hwEl, {22.255, 22.255});
    r[1].normalDepth = 1.2;
    r[2].normalDepth = 1.2;  // above the soffit
    testing::SetEach(r, &DischargeSolution::criticalDepth, {0.5, 0.5});
    for (bool printed : {false, true}) {
        DrawOrPrint(printed);
        for (const DrawnItem& line : surface.OfKind(DrawnItem::Line)) {
            if (line.x1 >= 810 || line.x2 >= 810)
                continue;  // legend and tailwater mark, right of the outlet
            EXPECT_GE(std::min(line.y1, line.y2), 200) << line.x1 << " " << line.y1;
            EXPECT_LE(std::max(line.y1, line.y2), 800) << line.x1 << " " << line.y1;
            // The headwater's level line is the one line that may start left of the grid, as it
            // lies before the inlet. It is let off the left limit only; the limits above and below
            // still hold for it.
            const bool headwaterMark = line.y1 == line.y2 && line.width == (printed ? 0.35 : 3);
            if (!headwaterMark) {
                EXPECT_GE(std::min(line.x1, line.x2), 200) << line.x1 << " " << line.y1;
            }
        }
        EXPECT_NE(surface.FindText("60.00"), nullptr);
        // The axis starts at 20.75, and seven steps of 0.25 reach 22.5, enough for the headwater
        // at 22.255 and for the normal depth's line, which ends at 21.2 + 1.2 = 22.4.
        EXPECT_NE(surface.FindText("22.50"), nullptr);
    }
}

// Fine steps label every line with a value of its own: 0.075 m gives
// 9.975, 10.050, 10.125 rather than 9.98, 10.05, 10.13.
TEST_F(ProfilePlotTest, FineStepsLabelEachLineDistinctly) {
    p.UsInvertEl = 10.05;
    p.DsInvertEl = 10;
    p.Rise = 0.3;
    p.TWHeadEl = {0, 9.99, 9.99};
    testing::SetEach(r, &DischargeSolution::hwEl, {10.3, 10.3});
    testing::SetEach(r, &DischargeSolution::normalDepth, {0.1, 0.1});
    testing::SetEach(r, &DischargeSolution::criticalDepth, {0.05, 0.05});
    for (DischargeSolution& d : r.discharges) {
        d.slope = 0.05 / 30;
    }
    // Only discharge 1 is drawn, so only its depths are brought down to fit a barrel 0.3 m high.
    for (int i = 1; i <= r.Stations().count; ++i) {
        r[1].profile.y[i] = 0.1;
    }
    DrawProfile(surface, p, r, 1);
    for (const char* label :
         {"9.975", "10.050", "10.125", "10.200", "10.275", "10.350", "10.425"}) {
        EXPECT_NE(surface.FindText(label), nullptr) << label;
    }
}

// What a plot of a US project draws against what the same plot of an SI
// project draws from the same numbers: every item in its place (to a plot
// unit, the conversion's last digit aside; a text to the width of its
// longer unit), every text with its units named in feet.
void ExpectSameDrawingInFeet(const RecordingSurface& si, const RecordingSurface& us) {
    // Items are compared by index, so both drawings must record them in the same order. A
    // difference in number ends this helper early but not the test that called it.
    ASSERT_EQ(us.items.size(), si.items.size());
    for (std::size_t i = 0; i < si.items.size(); ++i) {
        const DrawnItem& a = si.items[i];
        const DrawnItem& b = us.items[i];
        EXPECT_EQ(b.kind, a.kind) << i;
        EXPECT_EQ(b.text, LabelInUnits(a.text, UnitSystem::US)) << i;
        // A label in ft is one character longer than the same label in m, which moves the start of
        // an aligned or centred text by up to 10 units.
        const double room = a.kind == DrawnItem::Text ? 10 : 1;
        EXPECT_NEAR(b.x1, a.x1, room) << i << " " << a.text;
        EXPECT_NEAR(b.y1, a.y1, 1) << i << " " << a.text;
        EXPECT_NEAR(b.x2, a.x2, room) << i;
        EXPECT_NEAR(b.y2, a.y2, 1) << i;
    }
}

// A US project holds SI; its plots show feet and cubic feet per second, on
// axes scaled on those numbers: the fixture read as feet is drawn as the
// SI fixture is, round labels and all.
TEST_F(ProfilePlotTest, AUsProjectIsDrawnInFeetOnAxesOfRoundFeet) {
    RecordingSurface si, siPaper;
    // The SI pictures have to be taken first, because the two conversions below change the project
    // and the results in place.
    DrawProfile(si, p, r, 1);
    PrintProfile(siPaper, p, r, 1, 0, "26-12-13");
    // Takes the fixture's numbers as feet and turns them into metres: an invert of 100 becomes
    // 30.48. The results need the same conversion, or heads and inverts would no longer belong
    // together.
    ProjectToSI(p, UnitSystem::US);
    testing::ResultsToSI(r, UnitSystem::US);

    DrawProfile(surface, p, r, 1, UnitSystem::US);
    ExpectSameDrawingInFeet(si, surface);
    for (const char* text : {"Elevation (ft)", "Distance from outlet (ft)", "102.00", "101.620"}) {
        EXPECT_NE(surface.FindText(text), nullptr) << text;
    }
    // The paper gets a surface of its own, so its items can be matched one to one with those of
    // the SI page.
    RecordingSurface paper;
    PrintProfile(paper, p, r, 1, 0, "26-12-13", UnitSystem::US);
    ExpectSameDrawingInFeet(siPaper, paper);
    EXPECT_NE(paper.FindText("Flow Description for Q = 2.5 (cfs) : M1 - Normal"), nullptr);

    // The same cursor place reads the same number as in the SI fixture, now in feet: 0.25 above
    // 99.
    EXPECT_EQ(ProfileReadout(p, r, 1, 800, 750, UnitSystem::US),
              "Distance U/S = 0.00 ft   Elevation = 99.250 ft");
}

TEST_F(RatingCurveTest, AUsProjectIsDrawnInFeetAndCubicFeetPerSecond) {
    RecordingSurface si, siPaper;
    // Two different quantities are drawn, a velocity on the screen and a head on paper, so both
    // kinds of unit are converted back and labelled.
    DrawRatingCurve(si, p, r, Quantity::VelocityUs);
    PrintRatingCurve(siPaper, p, r, Quantity::HWEl, "26-12-13");
    ProjectToSI(p, UnitSystem::US);
    testing::ResultsToSI(r, UnitSystem::US);

    DrawRatingCurve(surface, p, r, Quantity::VelocityUs, UnitSystem::US);
    ExpectSameDrawingInFeet(si, surface);
    EXPECT_NE(surface.FindText("Discharge (cfs)"), nullptr);
    EXPECT_NE(surface.FindText("(ft/s)"), nullptr);
    RecordingSurface paper;
    PrintRatingCurve(paper, p, r, Quantity::HWEl, "26-12-13", UnitSystem::US);
    ExpectSameDrawingInFeet(siPaper, paper);
    EXPECT_NE(paper.FindText("(ft)"), nullptr);

    // These are the cursor places of the SI readout test. They snap to the same points only if the
    // axes are scaled on the converted numbers.
    EXPECT_EQ(RatingReadout(p, r, Quantity::HWEl, 255, 720, UnitSystem::US),
              "Q = 1 cfs   U/S Head Elev. = 1.235 ft");
    EXPECT_EQ(RatingReadout(p, r, Quantity::VelocityUs, 880, 300, UnitSystem::US),
              "Q = 12.95 cfs   U/S Velocity = 1.200 ft/s");
}

}  // namespace
}  // namespace brookpass
