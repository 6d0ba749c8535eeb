/*
 * Follows a performance curve from its points to what the user sees: the series, their axes, the
 * drawing on screen and paper, the readout at a pointer position, the CSV file and the sentences
 * on capacity and overtopping. Tests of the series and the CSV build curves by hand, so that the
 * expected points can be written out. Tests on the fixture run a project, compute its curve and
 * then read the allowable level off that curve. Drawings go to a recording surface, whose items
 * are picked out by kind, colour and text. US output is compared with the SI output of the same
 * written numbers.
 */
#include "output/PerformancePlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "analysis/Crossing.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/CurveReading.h"
#include "output/PlotScaling.h"
#include "output/Plots.h"
#include "output/RecordingSurface.h"
#include "output/ShownUnits.h"
#include "run/Calculate.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::DrawnItem;
using testing::RecordingSurface;

using Points = std::vector<std::pair<double, double>>;

// A point where the method's headwater also governs: hwEl and governingHWEl are equal, so a test
// that wants them apart must change one afterwards. The tailwater is fixed at 100, which is the
// 100 in the expected CSV rows.
CurvePoint Solved(double q, double hw, FlowRegime regime,
                  GoverningControl control = GoverningControl::Outlet) {
    CurvePoint point;
    point.q = q;
    point.twHeadEl = 100;
    point.solved = true;
    point.hwEl = hw;
    point.governingHWEl = hw;
    point.regime = regime;
    point.control = control;
    return point;
}

// A point whose inlet rating governs above the method's headwater.
CurvePoint RatingGoverns(double q, double hw, double governing, FlowRegime regime) {
    CurvePoint point = Solved(q, hw, regime);
    // Only the governing level moves; hwEl stays the method's own, and the distance between the
    // two is what the dotted line shows.
    point.governingHWEl = governing;
    point.governing = HeadwaterSource::InletRating;
    return point;
}

// A point without a solution: only its discharge is set, and the drawn lines break at it.
CurvePoint Gap(double q) {
    CurvePoint point;
    point.q = q;
    return point;
}

TEST(PerformancePlotTest, EachFlowDescriptionIsASeriesMeetingItsNeighbourHalfway) {
    PerformanceCurve curve;
    // Between (2, 11) and (3, 12) the description changes from M2 to M1, so both series get the
    // midpoint (2.5, 11.5) and meet without a break. The gap at 5 gives no midpoint: M1 stops at 4
    // and starts again at 6.
    curve.points = {Solved(1, 10, FlowRegime::M2),
                    Solved(2, 11, FlowRegime::M2),
                    Solved(3, 12, FlowRegime::M1),
                    Solved(4, 13, FlowRegime::M1),
                    Gap(5),
                    Solved(6, 15, FlowRegime::M1),
                    Solved(7, 16, FlowRegime::M2)};
    const std::vector<CurveSeries> series = FlowDescriptionSeries(curve);
    // Two series and not three, although M2 comes back at the end: a description that returns adds
    // a stretch to its own series. Series stand in the order in which their descriptions first
    // appear.
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].name, "M2");
    EXPECT_EQ(series[1].name, "M1");
    EXPECT_NE(series[0].colour, series[1].colour);
    EXPECT_EQ(series[0].stretches,
              (std::vector<Points>{{{1, 10}, {2, 11}, {2.5, 11.5}}, {{6.5, 15.5}, {7, 16}}}));
    EXPECT_EQ(series[1].stretches,
              (std::vector<Points>{{{2.5, 11.5}, {3, 12}, {4, 13}}, {{6, 15}, {6.5, 15.5}}}));
}

// The curve draws the governing headwater; the method's own line shows,
// dotted, only where another governs, reaching the points either side.
TEST(PerformancePlotTest, TheGoverningHeadwaterIsDrawnAndTheMethodsWhereItDiffers) {
    PerformanceCurve curve;
    // The rating governs at 3 and 4 only. The curve passes through 12.5 and 13.5 there, while the
    // dotted line runs from 2 to 5 through the method's own 12 and 13, so it leaves the curve and
    // rejoins it at shared points.
    curve.points = {Solved(1, 10, FlowRegime::M2),
                    Solved(2, 11, FlowRegime::M2),
                    RatingGoverns(3, 12, 12.5, FlowRegime::M2),
                    RatingGoverns(4, 13, 13.5, FlowRegime::M2),
                    Solved(5, 14, FlowRegime::M2),
                    Solved(6, 15, FlowRegime::M2),
                    Solved(7, 16, FlowRegime::M2)};
    const std::vector<CurveSeries> series = PerformanceCurveSeries(curve);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(
        series[0].stretches,
        (std::vector<Points>{{{1, 10}, {2, 11}, {3, 12.5}, {4, 13.5}, {5, 14}, {6, 15}, {7, 16}}}));
    EXPECT_EQ(series[1].name, "Method's headwater");
    EXPECT_EQ(series[1].style, LineStyle::Dotted);
    EXPECT_EQ(series[1].stretches, (std::vector<Points>{{{2, 11}, {3, 12}, {4, 13}, {5, 14}}}));
    curve.points = {Solved(1, 10, FlowRegime::M2), Solved(2, 11, FlowRegime::M2)};
    // With the method governing at both points there is no series at all, rather than an empty one
    // that would still claim a legend entry.
    EXPECT_FALSE(MethodHeadwaterSeries(curve).has_value());
}

// The pipe whose headwater falls between its two discharges, drawn with an
// allowable headwater between theirs.
class PerformancePlotDrawTest : public ::testing::Test {
  protected:
    // The order matters: the allowable level is read off the curve, and the curve is computed from
    // the project. A test that changes the project afterwards has to compute the curve again
    // itself, as the inlet check test does.
    void SetUp() override {
        project = testing::FallingHeadwaterPipe();
        ASSERT_TRUE(RunProject(project, results).ok());
        curve = ComputePerformanceCurve(project, CurvePoints);
        allowable = AllowableAt(project, curve, 102.45);
    }
    Project project;
    RunResults results;
    PerformanceCurve curve;
    std::optional<AllowableLevel> allowable;
};

TEST_F(PerformancePlotDrawTest, EveryPointLiesWithinTheAxes) {
    RecordingSurface s;
    DrawPerformanceCurve(s, project, results, curve, allowable);
    // Drawing on the screen clears the surface once; printing, tested further down, leaves that
    // out.
    EXPECT_EQ(s.clears, 1);
    // The axes: x 200 to 900, y 800 up to 100.
    for (const DrawnItem& item : s.OfKind(DrawnItem::Line)) {
        for (double x : {item.x1, item.x2}) {
            EXPECT_GE(x, 200);
            EXPECT_LE(x, 900);
        }
        for (double y : {item.y1, item.y2}) {
            EXPECT_GE(y, 100);
            EXPECT_LE(y, 800);
        }
    }
    // Two markers of the run's discharges and the legend's sample.
    EXPECT_EQ(s.OfKind(DrawnItem::Circle).size(), 3u);
    for (const char* name : {"S2 Inlet Control", "M2 - Full", "Inlet soffit", "Allowable HW",
                             "Discharges of the run", "U/S Head Elev.", "Discharge (cms)"}) {
        EXPECT_NE(s.FindText(name), nullptr) << name;
    }
    // The label looked for next gives the discharge at which the allowable headwater is reached,
    // so the level has to be reached for that text to mean anything.
    ASSERT_EQ(allowable->capacity.kind, CapacityKind::Reached);
    EXPECT_NE(s.FindText("Q = " + PatternText(allowable->capacity.q, 3)), nullptr);
}

// 6.25 cms on an axis to 8, not to 10: the first step at or above it.
TEST(PerformancePlotAxesTest, TheDischargeAxisEndsAtTheFirstStepAboveTheLargest) {
    Project project;
    ResetProject(project);
    project.UsInvertEl = 100;
    project.Rise = 1;
    const RunResults results;
    // Largest discharge, expected end of the axis and expected step. 4.0 lies exactly on a step
    // and the axis ends there without a further one; 12.95 with steps of 2.5 goes past 12.5 to 15.
    for (const auto& [largest, end, step] :
         {std::tuple{6.25, 8.0, 2.0}, {4.0, 4.0, 1.0}, {12.95, 15.0, 2.5}}) {
        // A single straight series is enough, since the discharge axis is to follow the largest
        // discharge in it.
        const std::vector<CurveSeries> series{
            {"M1", colours::Black, LineStyle::Solid, {{{0.5, 100.2}, {largest, 101.5}}}}};
        const RatAxes axes = ScalePerformanceCurve(project, results, series, std::nullopt);
        EXPECT_EQ(axes.RatAxisQStep, step) << largest;
        EXPECT_EQ(axes.RatAxisQMax, end) << largest;
    }
}

TEST_F(PerformancePlotDrawTest, TheReadoutNamesTheNearestPointAndItsFlow) {
    const CurvePoint& last = curve.points.back();
    ASSERT_TRUE(last.solved);
    // The same axes the readout works with, built from the same series and allowable level. Other
    // axes would put the pointer beside a different point.
    const RatAxes axes =
        ScalePerformanceCurve(project, results, PerformanceCurveSeries(curve), allowable);
    const std::optional<std::string> text =
        CurveReadout(project, results, curve, allowable, RatMapX(axes, last.q) + 4,
                     RatMapY(axes, last.governingHWEl));  // right of the last point
    ASSERT_TRUE(text.has_value());
    // The curve's points read the governing headwater, which the curve draws.
    EXPECT_EQ(*text, "Q = " + PatternText(last.q, 3) +
                         " cms   U/S Head Elev. = " + PatternText(last.governingHWEl, 3) + " m   " +
                         FlowDescription(last.regime, last.control));
    // Pixel (50, 50) lies left of and above the axes, which begin at x 200 and y 100, so there is
    // nothing to read out.
    EXPECT_EQ(CurveReadout(project, results, curve, allowable, 50, 50), std::nullopt);
}

// A rectangle on the axes shown becomes axes of round steps just round it;
// a click is no rectangle.
TEST(PerformancePlotZoomTest, TheAxesReachWholeStepsRoundTheRectangle) {
    RatAxes shown;
    // Ten units of discharge over 700 pixels make 70 pixels a unit, and five metres over 700 make
    // 140 a metre. Pixel 350 is therefore 150 / 70 = 2.14, and y 650 is 100 + 150 / 140 = 101.07.
    shown.RatAxisQMax = 10;
    shown.RatAxisQStep = 2;
    shown.RatAxisYMin = 100;
    shown.RatAxisYMax = 105;
    shown.RatAxisYStep = 1;
    // x 350..680 is Q 2.14..6.86; y 320..650 is 103.43..101.07.
    const std::optional<RatAxes> zoomed = ZoomCurveAxes(shown, 680, 650, 350, 320);
    ASSERT_TRUE(zoomed.has_value());
    // The 4.71 units of discharge get steps of 1, and 2.14 to 6.86 widens to 2 to 7. The 2.36 m of
    // height get steps of 0.5, and 101.07 to 103.43 widens to 101 to 103.5.
    EXPECT_DOUBLE_EQ(zoomed->RatAxisQStep, 1);
    EXPECT_DOUBLE_EQ(zoomed->RatAxisQMin, 2);
    EXPECT_DOUBLE_EQ(zoomed->RatAxisQMax, 7);
    EXPECT_DOUBLE_EQ(zoomed->RatAxisYStep, 0.5);
    EXPECT_DOUBLE_EQ(zoomed->RatAxisYMin, 101);
    EXPECT_DOUBLE_EQ(zoomed->RatAxisYMax, 103.5);
    // The new limits must land on the same pixel edges as before, 200 and 900: zooming changes the
    // range and not the frame.
    EXPECT_EQ(RatMapX(*zoomed, 2), 200);
    EXPECT_EQ(RatMapX(*zoomed, 7), 900);
    // Only 5 pixels wide though 200 high: one narrow side is enough to make it a click.
    EXPECT_EQ(ZoomCurveAxes(shown, 300, 300, 305, 500), std::nullopt);
}

TEST_F(PerformancePlotDrawTest, AZoomedCurveIsLabelledFromItsOwnStart) {
    const RatAxes full =
        ScalePerformanceCurve(project, results, PerformanceCurveSeries(curve), allowable);
    const std::optional<RatAxes> zoom = ZoomCurveAxes(full, 500, 150, 800, 600);
    ASSERT_TRUE(zoom.has_value());
    // The test needs a zoom that leaves zero out. Otherwise a "0.00" label would belong on the
    // axis, and its absence below would prove nothing.
    ASSERT_GT(zoom->RatAxisQMin, 0);
    RecordingSurface s;
    DrawPerformanceCurve(s, project, results, curve, allowable, zoom);
    EXPECT_NE(s.FindText(AxisLabelText(zoom->RatAxisQMin, zoom->RatAxisQStep, 2)), nullptr);
    EXPECT_EQ(s.FindText("0.00"), nullptr);
    // The readout is given the zoomed axes too, because a pixel stands for another discharge on
    // them than on the full ones.
    const std::optional<std::string> text =
        CurveReadout(project, results, curve, allowable, 550, 300, zoom);
    ASSERT_TRUE(text.has_value());
}

TEST_F(PerformancePlotDrawTest, PrintedOnTheUpperHalfWithTheCapacity) {
    RecordingSurface page;
    PrintPerformanceCurve(page, project, results, curve, allowable, "26-12-13");
    // Printing must not clear the page, which may already carry other content.
    EXPECT_EQ(page.clears, 0);
    EXPECT_NE(page.FindText("Date : 26-12-13"), nullptr);
    const DrawnItem* capacity = page.FindText(CapacityText(*allowable));
    ASSERT_NE(capacity, nullptr);
    // rfind with position 0 tests how the text begins. The discharge is pinned to its leading 3
    // only, so a small change in the computed curve does not break the test.
    EXPECT_EQ(capacity->text.rfind("The headwater reaches 102.450 m at Q = 3.", 0), 0u);
    // Positions grow downwards, so a small y1 places the sentence in the upper part of the page.
    EXPECT_LT(capacity->y1, 1100);
}

// A discharge of the run standing where a rising curve leaves the top left
// free: the legend goes to another corner rather than hide it.
TEST(PerformancePlotLegendTest, HidesNoDischargeOfTheRun) {
    Project project = testing::FallingHeadwaterPipe();
    PerformanceCurve curve;
    for (int i = 1; i <= 50; ++i) {
        // The curve climbs from 100.36 at Q = 0.1 to 103.3 at Q = 5, which leaves the top left
        // corner empty.
        curve.points.push_back(Solved(0.1 * i, 100.3 + 0.06 * i, FlowRegime::S2));
    }
    RunResults results;
    project.NumQ = 2;
    // On the curve Q = 0.5 stands at 100.6, so a result of 103.3 puts this marker alone in the
    // free corner. The second discharge, 102.7 at Q = 4, lies on the curve.
    project.Discharge[1] = 0.5;
    results[1].hwEl = 103.3;  // far above its neighbours on the curve
    project.Discharge[2] = 4;
    results[2].hwEl = 102.7;
    RecordingSurface s;
    DrawPerformanceCurve(s, project, results, curve, std::nullopt);
    const std::vector<DrawnItem> fills = s.OfKind(DrawnItem::Fill);
    // The legend's background is the one filled rectangle of the drawing. A second fill would make
    // fills[0] an unsure way to find it.
    ASSERT_EQ(fills.size(), 1u);
    const DrawnItem& legend = fills[0];
    const std::vector<DrawnItem> circles = s.OfKind(DrawnItem::Circle);
    ASSERT_EQ(circles.size(), 3u);  // the two discharges, then the legend's sample
    for (std::size_t i = 0; i < 2; ++i) {
        // A recorded circle keeps its centre in x1 and y1 and its diameter in x2, hence the
        // halving.
        const double x = circles[i].x1, y = circles[i].y1, radius = circles[i].x2 / 2;
        // Compares the square round the marker with the legend's rectangle; touching an edge
        // already counts as hidden.
        const bool under = x + radius >= legend.x1 && x - radius <= legend.x2 &&
                           y + radius >= legend.y1 && y - radius <= legend.y2;
        EXPECT_FALSE(under) << "discharge " << i + 1 << " at " << x << ", " << y;
    }
}

TEST(PerformancePlotCsvTest, OneLineAPointAndGapsLeftEmpty) {
    PerformanceCurve curve;
    curve.points = {Solved(0.5, 101.25, FlowRegime::S2, GoverningControl::Inlet), Gap(1),
                    Solved(1.5, 102, FlowRegime::M1)};
    // A gap may still know its tailwater: its row keeps 100.5 and the extrapolation flag, and
    // leaves the headwater, flow, control and governing columns empty.
    curve.points[1].twHeadEl = 100.5;
    // From here the third point has a governing level apart from its own, so hw_el reads 102 while
    // governing_hw_el reads 102.25 from the inlet rating.
    curve.points[2].governingHWEl = 102.25;
    curve.points[2].governing = HeadwaterSource::InletRating;
    EXPECT_EQ(PerformanceCurveCsv(curve),
              "q,tw_head_el,hw_el,flow_desc,control,governing_hw_el,governing,tw_extrapolated\n"
              "0.5,100,101.25,S2 Inlet Control,inlet,101.25,profile,0\n"
              "1,100.5,,,,,,0\n"
              "1.5,100,102,M1,outlet,102.25,inlet_rating,0\n");
}

TEST(PerformancePlotInletCheckTest, DashedAtEveryDischargeOfTheCurveGapsIncluded) {
    PerformanceCurve curve;
    curve.inletCheck = true;
    curve.points = {Solved(2, 101.3, FlowRegime::S2), Gap(3), Solved(4, 101.5, FlowRegime::S2)};
    // Discharge and checked headwater for the three points. The gap at 3 has a level as well: the
    // check does not depend on the point being solved.
    const double expected[][2] = {{2, 101.235443}, {3, 101.463833}, {4, 101.667712}};
    for (std::size_t i = 0; i < 3; ++i) {
        curve.points[i].inletCheckHWEl = expected[i][1];
    }
    const std::optional<CurveSeries> check = InletCheckSeries(curve);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->name, "Inlet check (standard equations)");
    EXPECT_EQ(check->style, LineStyle::Dashed);
    // One unbroken stretch: the dashed line runs through the gap that interrupts the curve itself.
    ASSERT_EQ(check->stretches.size(), 1u);
    const Points& points = check->stretches[0];
    ASSERT_EQ(points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].first, expected[i][0]);
        EXPECT_EQ(points[i].second, expected[i][1]);
    }
    const std::vector<CurveSeries> series = PerformanceCurveSeries(curve);
    // Both solved points are S2, so there is one series for the flow, and the check is added last.
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series.back().name, check->name);

    const std::string csv = PerformanceCurveCsv(curve);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "q,tw_head_el,hw_el,flow_desc,control,inlet_check_hw_el,governing_hw_el,governing,"
              "tw_extrapolated");
    // The gap's row carries the checked headwater alone between empty fields. The line feeds at
    // both ends of the search text tie it to a whole row.
    EXPECT_NE(csv.find("\n3,,,,,101.463833,,,0\n"), std::string::npos) << csv;

    // A point without the check ends the dashed stretch.
    curve.points[1].inletCheckHWEl.reset();
    EXPECT_EQ(InletCheckSeries(curve)->stretches.size(), 2u);

    // Without a configuration that fits: no line, and the CSV as it always was.
    curve.inletCheck = false;
    for (CurvePoint& point : curve.points) {
        point.inletCheckHWEl.reset();
    }
    EXPECT_FALSE(InletCheckSeries(curve).has_value());
    // With the flag off and the levels removed, the curve falls back to its single flow series,
    // and the CSV header loses the column too.
    EXPECT_EQ(PerformanceCurveSeries(curve).size(), 1u);
    EXPECT_EQ(PerformanceCurveCsv(curve).find("inlet_check"), std::string::npos);
}

TEST_F(PerformancePlotDrawTest, TheInletCheckIsDrawnDashedAtTheDepthLinesWeight) {
    // Draws the fixture's curve as it stands at the time of the call, so calling it again after a
    // change shows the effect of that change. The check's lines are told from the others by their
    // grey of 90.
    const auto checkLines = [&] {
        RecordingSurface s;
        DrawPerformanceCurve(s, project, results, curve, allowable);
        std::vector<DrawnItem> lines;
        for (const DrawnItem& item : s.OfKind(DrawnItem::Line)) {
            if (item.colour == Colour{90, 90, 90}) {
                lines.push_back(item);
            }
        }
        return std::pair{lines, s.FindText("Inlet check (standard equations)") != nullptr};
    };
    const auto [without, namedWithout] = checkLines();
    EXPECT_TRUE(without.empty());
    EXPECT_FALSE(namedWithout);

    project.InletConfig = "round-concrete-square-headwall";
    // The check's levels are held in the curve's points, so a new inlet configuration shows only
    // once the curve has been computed again.
    curve = ComputePerformanceCurve(project, CurvePoints);
    const auto [with, named] = checkLines();
    EXPECT_TRUE(named);
    // One segment between each two curve points, and the legend's sample.
    EXPECT_EQ(with.size(), std::size_t{CurvePoints});
    for (const DrawnItem& line : with) {
        EXPECT_EQ(line.style, LineStyle::Dashed);
        EXPECT_EQ(line.width, ScreenLines.depthLines);
    }
}

// Beyond the largest discharge a specified tailwater is extrapolated: that
// stretch of the curve is drawn again, dotted in light grey from the last
// point before it, and named in the legend; a calculated tailwater has none.
TEST_F(PerformancePlotDrawTest, TheStretchWithAnExtrapolatedTailwaterIsMarked) {
    // Draws the curve as it stands at the call and picks out the lines in the grey of 170, which
    // this stretch is drawn in.
    const auto marked = [&] {
        RecordingSurface s;
        DrawPerformanceCurve(s, project, results, curve, allowable);
        std::vector<DrawnItem> lines;
        for (const DrawnItem& item : s.OfKind(DrawnItem::Line)) {
            if (item.colour == Colour{170, 170, 170}) {
                lines.push_back(item);
            }
        }
        return std::pair{lines, s.FindText("Tailwater extrapolated") != nullptr};
    };
    // The rest holds for a specified tailwater only, so the fixture's method is confirmed before
    // the extrapolated points are counted.
    ASSERT_EQ(project.TWMethod, TWSpecified);
    std::size_t extrapolated = 0;
    for (const CurvePoint& point : curve.points) {
        extrapolated += point.twExtrapolated ? 1 : 0;
    }
    ASSERT_GT(extrapolated, 0u);
    const std::optional<CurveSeries> series = TwExtrapolatedSeries(curve);
    ASSERT_TRUE(series.has_value());
    ASSERT_EQ(series->stretches.size(), 1u);
    const auto& stretch = series->stretches[0];
    // The stretch takes in one point more than are extrapolated: the last ordinary one, so that
    // the marking starts on the curve without a hole.
    ASSERT_EQ(stretch.size(), extrapolated + 1);
    // The extrapolated points are expected at the end of the curve. With 40 points and 5 of them
    // extrapolated this is index 34, the last one before them.
    const CurvePoint& before = curve.points[curve.points.size() - extrapolated - 1];
    EXPECT_FALSE(before.twExtrapolated);
    EXPECT_EQ(stretch.front().first, before.q);
    EXPECT_EQ(stretch.front().second, before.governingHWEl);
    EXPECT_EQ(stretch.back().second, curve.points.back().governingHWEl);

    const auto [lines, named] = marked();
    EXPECT_TRUE(named);
    // One segment between each two points of the stretch, and the legend's sample.
    EXPECT_EQ(lines.size(), extrapolated + 1);
    for (const DrawnItem& line : lines) {
        EXPECT_EQ(line.style, LineStyle::Dotted);
    }

    // Only the flags are cleared and the project keeps its specified tailwater: the marking
    // follows the curve's points, not the project's method.
    for (CurvePoint& point : curve.points) {
        point.twExtrapolated = false;
    }
    EXPECT_FALSE(TwExtrapolatedSeries(curve).has_value());
    const auto [none, namedNone] = marked();
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(namedNone);
}

TEST(PerformancePlotCsvTest, TheCapacitySentenceNamesTheLevelAndTheDischarge) {
    const Project project = testing::BoxProject();
    const PerformanceCurve curve = ComputePerformanceCurve(project, 20);
    // At 250 m the headwater stays below the level along the whole curve, so the sentence says how
    // far the curve was followed instead of naming a capacity.
    EXPECT_EQ(CapacityText(AllowableAt(project, curve, 250)),
              "The headwater stays below 250.000 m up to Q = 8.750 cms.");
}

// A curve written in cfs and feet, held in SI as the analysis gives it.
PerformanceCurve CurveInFeetToSI(PerformanceCurve curve) {
    const auto si = [](double& value, UnitKind kind) { value = ToSI(value, kind, UnitSystem::US); };
    for (CurvePoint& point : curve.points) {
        si(point.q, UnitKind::Discharge);
        si(point.culvertQ, UnitKind::Discharge);
        si(point.roadQ, UnitKind::Discharge);
        for (double* level : {&point.hwEl, &point.governingHWEl}) {
            si(*level, UnitKind::Elevation);
        }
        // These two levels may be missing. Converting only those present keeps a missing one
        // missing, so that its CSV field stays empty.
        for (std::optional<double>* level : {&point.twHeadEl, &point.inletCheckHWEl}) {
            if (*level) {
                si(**level, UnitKind::Elevation);
            }
        }
    }
    if (curve.lowestCrestEl) {
        si(*curve.lowestCrestEl, UnitKind::Elevation);
    }
    return curve;
}

// A US project's curve is saved in cfs and feet, the header naming each
// number's unit: the SI file of the numbers as written, renamed.
TEST(PerformancePlotCsvTest, AUsProjectsCurveIsWrittenInItsUnits) {
    PerformanceCurve curve;
    curve.points = {Solved(0.5, 101.25, FlowRegime::S2, GoverningControl::Inlet), Gap(1),
                    Solved(1.5, 102, FlowRegime::M1)};
    curve.points[1].twHeadEl = 100.5;
    curve.points[2].governingHWEl = 102.25;
    curve.points[2].inletCheckHWEl = 102.125;
    curve.points[2].culvertQ = 1.25;
    curve.points[2].roadQ = 0.25;
    curve.inletCheck = true;
    // With a lowest crest the file also has the culvert_q and road_q columns, so their units are
    // covered as well.
    curve.lowestCrestEl = 103;
    const std::string si = PerformanceCurveCsv(curve);
    const std::string us = PerformanceCurveCsv(CurveInFeetToSI(curve), UnitSystem::US);
    const std::size_t header = si.find('\n');
    EXPECT_EQ(us.substr(0, us.find('\n')),
              "q_cfs,tw_head_el_ft,hw_el_ft,flow_desc,control,inlet_check_hw_el_ft,"
              "governing_hw_el_ft,governing,tw_extrapolated,culvert_q_cfs,road_q_cfs");
    // Compared from the first line feed on, so the rows must match to the last character: a
    // discharge of 1.25 cfs, held in SI, has to come back as exactly "1.25".
    EXPECT_EQ(us.substr(us.find('\n')), si.substr(header));
}

// The capacity and overtopping sentences of a US project name feet and cfs.
TEST(PerformancePlotCsvTest, AUsProjectsSentencesNameItsUnits) {
    // The level is 330 ft in every case, converted to SI as the analysis would hold it. Only the
    // kind and the discharge vary.
    const auto level = [](CapacityKind kind, double q) {
        AllowableLevel level;
        level.hwEl = ToSI(330, UnitKind::Elevation, UnitSystem::US);
        level.capacity.kind = kind;
        level.capacity.q = ToSI(q, UnitKind::Discharge, UnitSystem::US);
        return level;
    };
    // One structure serves both sentences: as an allowable headwater, or as the road's lowest
    // crest when overtopping is set. The three kinds are gone through for each.
    const struct {
        AllowableLevel level;
        bool overtopping;
        const char* text;
    } cases[] = {
        {level(CapacityKind::Reached, 125), false,
         "The headwater reaches 330.000 ft at Q = 125.000 cfs."},
        {level(CapacityKind::AtFirstPoint, 2.5), false,
         "The headwater reaches 330.000 ft already at the curve's first discharge, Q = 2.500 cfs."},
        {level(CapacityKind::NotReached, 400), false,
         "The headwater stays below 330.000 ft up to Q = 400.000 cfs."},
        {level(CapacityKind::Reached, 125), true,
         "The road is overtopped from Q = 125.000 cfs (lowest crest 330.000 ft)."},
        {level(CapacityKind::AtFirstPoint, 2.5), true,
         "The road is overtopped already at the curve's first discharge, Q = 2.500 cfs (lowest "
         "crest 330.000 ft)."},
        {level(CapacityKind::NotReached, 400), true,
         "The road stays dry up to Q = 400.000 cfs (lowest crest 330.000 ft)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.overtopping ? OvertoppingText(c.level, UnitSystem::US)
                                : CapacityText(c.level, UnitSystem::US),
                  c.text);
    }
}

// On the screen and on paper, a US project's curve is the curve of its
// numbers in feet and cfs: drawn as the SI curve of those numbers would be,
// on axes of round feet and cfs, its readout and capacity naming them.
TEST_F(PerformancePlotDrawTest, AUsProjectsCurveIsDrawnInItsUnits) {
    const UnitSystem us = UnitSystem::US;
    // Shown gives a copy of the values in the project's units, here feet and cfs, while the
    // originals stay in SI.
    const Shown shownProject(project, us);
    const Shown shownResults(results, us);
    const Shown shownCurve(curve, us);
    const std::optional<AllowableLevel> shownAllowable = ShownAllowable(allowable, us);
    RecordingSurface si, drawn, siPage, page;
    // The reference is drawn from the numbers in feet and cfs as though they were SI; the drawing
    // under test gets the SI originals and the unit system. Apart from labels the two should
    // agree.
    DrawPerformanceCurve(si, *shownProject, *shownResults, *shownCurve, shownAllowable);
    DrawPerformanceCurve(drawn, project, results, curve, allowable, std::nullopt, us);
    PrintPerformanceCurve(siPage, *shownProject, *shownResults, *shownCurve, shownAllowable,
                          "26-12-13");
    PrintPerformanceCurve(page, project, results, curve, allowable, "26-12-13", std::nullopt, us);
    for (const auto& [a, b] : {std::pair{&si, &drawn}, std::pair{&siPage, &page}}) {
        // Items are compared one by one at the same index, so the counts must match first or the
        // loop could run past the end of the shorter list.
        ASSERT_EQ(b->items.size(), a->items.size());
        for (std::size_t i = 0; i < a->items.size(); ++i) {
            const std::string text = a->items[i].text;
            // The capacity sentence carries its units in running text, so it is compared with
            // CapacityText's own US wording rather than with a relabelled SI one.
            if (text.starts_with("The headwater")) {
                EXPECT_EQ(b->items[i].text, CapacityText(*allowable, us));
                continue;
            }
            EXPECT_EQ(b->items[i].text, LabelInUnits(text, us)) << i;
            // Heights must be exactly equal, which holds only if the vertical axis was scaled in
            // feet and not in converted metres.
            EXPECT_EQ(b->items[i].y1, a->items[i].y1) << i << " " << text;
        }
    }
    EXPECT_NE(drawn.FindText("Discharge (cfs)"), nullptr);
    EXPECT_NE(drawn.FindText("(ft)"), nullptr);
    // 102.45 / 0.3048 = 336.122 to three decimals.
    EXPECT_EQ(CapacityText(*allowable, us).rfind("The headwater reaches 336.122 ft at Q = ", 0),
              0u);  // 102.45 m

    const CurvePoint& last = shownCurve->points.back();
    // These axes are in feet and cfs, so the pointer is placed with the shown curve's last point.
    // The readout itself is given the SI curve and the unit system and has to arrive at the same
    // text.
    const RatAxes axes = PerformanceCurveAxes(project, results, curve, allowable, us);
    EXPECT_EQ(CurveReadout(project, results, curve, allowable, RatMapX(axes, last.q) + 4,
                           RatMapY(axes, last.governingHWEl), std::nullopt, us),
              "Q = " + PatternText(last.q, 3) +
                  " cfs   U/S Head Elev. = " + PatternText(last.governingHWEl, 3) + " ft   " +
                  FlowDescription(last.regime, last.control));
}

}  // namespace
}  // namespace brookpass

namespace brookpass {
namespace {

// A crossing under a road: the barrels' share as a second line, the lowest
// crest as a level, and the overtopping discharge printed under the capacity.
TEST(PerformancePlotCrossingTest, DrawsTheBarrelsShareTheCrestAndTheOvertopping) {
    PerformanceCurve curve;
    curve.crossing = true;
    curve.lowestCrestEl = 103;
    // Total discharge, the barrels' part and the headwater. What the barrels do not carry goes
    // over the road: 20 - 15 = 5 and 30 - 16 = 14, and nothing at 10, where the headwater of 102
    // is below the crest.
    for (const auto& [q, culvertQ, hw] :
         {std::tuple{10.0, 10.0, 102.0}, {20.0, 15.0, 103.2}, {30.0, 16.0, 103.4}}) {
        CurvePoint point = Solved(q, hw, FlowRegime::M2Full);
        point.culvertQ = culvertQ;
        point.roadQ = q - culvertQ;
        curve.points.push_back(point);
    }
    curve.points.push_back(CurvePoint{});  // a gap
    const std::optional<CurveSeries> share = CulvertShareSeries(curve);
    ASSERT_TRUE(share);
    // The share is plotted at the barrels' discharge but at the same headwater as the total, so
    // (20, 103.2) on the curve becomes (15, 103.2) here. The gap adds no point.
    EXPECT_EQ(share->stretches,
              (std::vector<Points>{{{10.0, 102.0}, {15.0, 103.2}, {16.0, 103.4}}}));
    EXPECT_EQ(PerformanceCurveSeries(curve).back().name, share->name);

    Project project = testing::BoxProject();
    // No discharges of the run to mark, so empty results are enough for the drawing.
    project.NumQ = 0;
    const RunResults results;
    // Set by hand rather than computed: a crest of 103 first overtopped at 14.5, so the sentence's
    // numbers do not depend on the analysis.
    const AllowableLevel overtopping{103, {CapacityKind::Reached, 14.5, 103, false}};
    RecordingSurface page;
    PrintPerformanceCurve(page, project, results, curve, std::nullopt, "26-12-14", overtopping);
    EXPECT_NE(page.FindText(msg::LegendCulvertShare), nullptr);
    EXPECT_NE(page.FindText(msg::LegendLowestCrest), nullptr);
    const DrawnItem* text = page.FindText(OvertoppingText(overtopping));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "The road is overtopped from Q = 14.500 cms (lowest crest 103.000 m).");

    // Without a road, neither.
    curve.lowestCrestEl.reset();
    EXPECT_FALSE(CulvertShareSeries(curve));
    RecordingSurface plain;
    DrawPerformanceCurve(plain, project, results, curve, std::nullopt);
    EXPECT_EQ(plain.FindText(msg::LegendLowestCrest), nullptr);
    EXPECT_EQ(plain.FindText(msg::LegendCulvertShare), nullptr);
}

// The run's discharges of a crossing are marked where its curve stands at
// them: at the total discharge, at the headwater of the balance between the
// barrels and the road, also where the inlet's rating governs above the
// method's headwater, whether the tailwater is calculated or specified.
TEST(PerformancePlotCrossingTest, TheRunsMarkersStandOnTheCrossingsCurve) {
    // Twin 1.2 m by 1.5 m boxes under a paved road with a sag.
    Project p = testing::BoxProject();
    p.Rise = 1.2;
    p.Span = 1.5;
    p.ChnBedWidth = 6;
    p.Barrels = 2;
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::Paved;
    p.Road.TopWidth = 9;
    // Pairs of a distance along the road and a level; the sag's lowest point is 103, at 60.
    p.Road.Crest = {{0, 104}, {40, 103.2}, {60, 103}, {80, 103.2}, {120, 104}};
    p.NumQ = 4;
    p.Discharge = {0, 4, 8, 14, 22};
    for (const int method : {TWCalculated, TWSpecified}) {
        SCOPED_TRACE(method == TWCalculated ? "calculated tailwater" : "specified tailwater");
        p.TWMethod = method;
        p.TWHeadEl = {0, 100.9, 101.2, 101.4, 101.6};
        RunResults r;
        ASSERT_TRUE(RunProject(p, r).ok());
        const PerformanceCurve curve = ComputePerformanceCurve(p, 40);
        RecordingSurface s;
        DrawPerformanceCurve(s, p, r, curve, std::nullopt);
        // The axes are rebuilt from the inputs the drawing used, the lowest crest included. The
        // marker positions are compared for equality below, so a different range would make them
        // miss.
        const RatAxes axes = ScalePerformanceCurve(p, r, PerformanceCurveSeries(curve),
                                                   std::nullopt, curve.lowestCrestEl);
        const std::vector<DrawnItem> circles = s.OfKind(DrawnItem::Circle);
        bool overtopped = false, ratingGoverns = false;
        for (int q = 1; q <= p.NumQ; ++q) {
            // The headwater is obtained three ways: from a single curve point, from the crossing
            // solved at that point's tailwater, and from the run. They must be identical, not just
            // close, or the markers would stand off the curve.
            const CurvePoint point = SolveCurvePoint(p, p.Discharge[q]);
            ASSERT_TRUE(point.solved) << q;
            const CrossingSolution crossing = SolveCrossing(p, p.Discharge[q], *point.twHeadEl);
            EXPECT_EQ(point.governingHWEl, crossing.hwEl) << q;
            EXPECT_EQ(r.crossings[q].hwEl, crossing.hwEl) << q;
            // The two flags record that the run reached the cases this test is about: water over
            // the road, and a crossing headwater other than the method's own. Without them the
            // test could pass on discharges where neither happens.
            overtopped = overtopped || r.crossings[q].roadQ > 0;
            ratingGoverns = ratingGoverns || crossing.hwEl != r[q].hwEl;
            const double x = RatMapX(axes, p.Discharge[q]);
            const double y = RatMapY(axes, crossing.hwEl);
            // A marker is recognised by its colour and centre. Searching the circles instead of
            // indexing them leaves the order of drawing and the legend's sample out of the
            // question.
            EXPECT_TRUE(std::any_of(circles.begin(), circles.end(),
                                    [&](const DrawnItem& c) {
                                        return c.colour == colours::PureBlue && c.x1 == x &&
                                               c.y1 == y;
                                    }))
                << "discharge " << q;
        }
        EXPECT_TRUE(overtopped);
        EXPECT_TRUE(ratingGoverns);
    }
}

}  // namespace
}  // namespace brookpass
