/*
 * Draws a performance curve for the screen or a printed page through one shared path. That path
 * converts the SI input to the units shown, has the curve's lines built from the converted curve,
 * scales the axes or takes the zoomed ones, and then draws axes, content and titles in that order.
 * The content step collects a legend entry for each thing it draws and places the legend last,
 * when the positions it should avoid are known. Text is measured in the surface's current font, so
 * both entry points set a font before they draw.
 */
#include "output/PerformancePlot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/CurveReading.h"
#include "output/Plots.h"
#include "output/ShownUnits.h"
#include "output/Summary.h"

namespace brookpass {
namespace {

// Red is kept for the allowable headwater alone, brown for the road.
constexpr Colour AllowableColour{220, 0, 0};
constexpr Colour RoadCrestColour{150, 90, 30};
constexpr int LengthDecimals = CurveLengthDecimals;

// A line of the legend: a sample of the line (or a marker) and its name.
struct LegendEntry {
    std::string name;
    Colour colour;
    LineStyle style = LineStyle::Solid;
    // True draws a ring as the sample instead of a line; style is then not used.
    bool marker = false;
};

// The weight of a line of the plot: patterned lines are drawn thin, since
// a wider line shows solid.
double LineWeight(LineStyle style, const PlotLines& lines) {
    return style == LineStyle::Solid ? lines.ratingCurve : lines.depthLines;
}

// The legend box in the corner inside the axes that hides none of the run's
// discharges and the fewest points of the curve (the top left first: a
// rising curve leaves room there), covering the lines under it.
void DrawLegend(DrawSurface& s, const RatAxes& a, const PlotLines& lines,
                const std::vector<CurveSeries>& series,
                const std::vector<std::pair<double, double>>& runPoints,
                const std::vector<LegendEntry>& entries) {
    // Plot units: Inset keeps the box off the axes, and the other values are offsets inside it.
    // The sample runs from 10 to 40 and the name starts at 50.
    constexpr double Inset = 15, SampleLeft = 10, SampleRight = 40, TextLeft = 50, Margin = 8;
    double textWidth = 0;
    double lineHeight = 0;
    for (const LegendEntry& entry : entries) {
        textWidth = std::max(textWidth, s.TextWidth(entry.name));
        // A row is 1.3 times the tallest name, which leaves space between rows.
        lineHeight = std::max(lineHeight, 1.3 * s.TextHeight(entry.name));
    }
    // With a widest name of 200 units the box is 50 + 200 + 8 = 258 wide; five rows of 26 make it
    // 2 * 8 + 130 = 146 high.
    const double width = TextLeft + textWidth + Margin;
    const double height = 2 * Margin + lineHeight * static_cast<double>(entries.size());
    const double left = RatMapX(a, a.RatAxisQMin) + Inset;
    const double right = RatMapX(a, a.RatAxisQMax) - Inset - width;
    // y grows downwards, so the top edge comes from the axis maximum. The frame spans 200 to 900
    // across and 100 to 800 down, so a box 258 by 146 has its left edge at 215 or 627 and its top
    // edge at 115 or 639.
    const double top = RatMapY(a, a.RatAxisYMax) + Inset;
    const double bottom = RatMapY(a, a.RatAxisYMin) - Inset - height;
    // The order settles ties: the first of equally good corners is taken.
    const std::pair<double, double> corners[] = {
        {left, top}, {right, bottom}, {right, top}, {left, bottom}};
    // The cost of a corner. Points of the curve are counted, not the segments between them, so a
    // line that crosses the box between two points adds nothing.
    const auto pointsUnder = [&](const std::pair<double, double>& corner) {
        // reach widens the box on every side, so that a marker centred just outside it but
        // overlapping its edge still counts as hidden.
        const auto under = [&](double q, double z, double reach) {
            const double x = RatMapX(a, q), y = RatMapY(a, z);
            return x >= corner.first - reach && x <= corner.first + width + reach &&
                   y >= corner.second - reach && y <= corner.second + height + reach;
        };
        std::size_t count = 0;
        for (const CurveSeries& line : series) {
            for (const auto& stretch : line.stretches) {
                for (const auto& [q, z] : stretch) {
                    count += under(q, z, 0);
                }
            }
        }
        // A hidden discharge of the run weighs more than any number of
        // curve points.
        constexpr std::size_t HiddenMarker = 1'000'000;
        for (const auto& [q, z] : runPoints) {
            // Two hidden markers cost 2,000,000 and one costs 1,000,000, so where no corner is
            // free of markers the one hiding fewer is preferred.
            count += under(q, z, MarkerSize / 2) ? HiddenMarker : 0;
        }
        return count;
    };
    const auto [x0, y0] = *std::min_element(
        std::begin(corners), std::end(corners),
        [&](const auto& c1, const auto& c2) { return pointsUnder(c1) < pointsUnder(c2); });

    // The fill comes before the rows and the outline after them; filling later would cover the
    // samples and names.
    s.FilledRectangle(x0, y0, x0 + width, y0 + height, colours::White);
    double row = y0 + Margin;
    for (const LegendEntry& entry : entries) {
        const double middle = row + lineHeight / 2;
        if (entry.marker) {
            s.SetLineWidth(lines.ratingCurve);
            s.SetLineStyle(LineStyle::Solid);
            // The ring sits at the middle of the sample, (10 + 40) / 2 = 25 units from the box's
            // left edge.
            s.CircleOutline(x0 + (SampleLeft + SampleRight) / 2, middle, MarkerSize, entry.colour);
        } else {
            s.SetLineWidth(LineWeight(entry.style, lines));
            s.SetLineStyle(entry.style);
            s.SetColour(entry.colour);
            s.Line(x0 + SampleLeft, middle, x0 + SampleRight, middle);
        }
        // Text takes the current colour, which a line sample has just changed.
        s.SetColour(colours::Black);
        s.Text(x0 + TextLeft, middle - s.TextHeight(entry.name) / 2, entry.name);
        row += lineHeight;
    }
    s.SetLineWidth(lines.legendBox);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    s.RectangleOutline(x0, y0, x0 + width, y0 + height);
}

// Everything but the axes' labels, which differ between screen and paper.
void DrawCurveContent(DrawSurface& s, const Project& p, const RunResults& r, const RatAxes& a,
                      const PlotLines& lines, const std::vector<CurveSeries>& series,
                      const std::optional<AllowableLevel>& allowable,
                      const std::optional<double>& lowestCrestEl) {
    // Filled in drawing order, which is also the order of the legend's rows.
    std::vector<LegendEntry> legend;
    const double soffit = p.UsInvertEl + p.Rise;
    s.SetLineWidth(LineWeight(LineStyle::Dashed, lines));
    s.SetLineStyle(LineStyle::Dashed);
    s.SetColour(colours::Black);
    s.Line(RatMapX(a, a.RatAxisQMin), RatMapY(a, soffit), RatMapX(a, a.RatAxisQMax),
           RatMapY(a, soffit));
    legend.push_back({msg::LegendSoffit, colours::Black, LineStyle::Dashed});
    if (lowestCrestEl) {
        s.SetColour(RoadCrestColour);
        s.Line(RatMapX(a, a.RatAxisQMin), RatMapY(a, *lowestCrestEl), RatMapX(a, a.RatAxisQMax),
               RatMapY(a, *lowestCrestEl));
        legend.push_back({msg::LegendLowestCrest, RoadCrestColour, LineStyle::Dashed});
    }

    for (const CurveSeries& line : series) {
        s.SetLineWidth(LineWeight(line.style, lines));
        s.SetLineStyle(line.style);
        s.SetColour(line.colour);
        for (const auto& stretch : line.stretches) {
            if (line.style != LineStyle::Solid) {
                // One path, so that the pattern shows along the curve.
                std::vector<std::pair<double, double>> path;
                // Polyline knows nothing of the axes, so the points are mapped to plot units
                // first.
                for (const auto& [q, z] : stretch) {
                    path.emplace_back(RatMapX(a, q), RatMapY(a, z));
                }
                s.Polyline(path);
                continue;
            }
            // A stretch of fewer than two points draws nothing here.
            for (std::size_t i = 1; i < stretch.size(); ++i) {
                s.Line(RatMapX(a, stretch[i - 1].first), RatMapY(a, stretch[i - 1].second),
                       RatMapX(a, stretch[i].first), RatMapY(a, stretch[i].second));
            }
        }
        // One entry for each series, however many stretches it has.
        legend.push_back({line.name, line.colour, line.style});
    }

    if (allowable) {
        const double y = RatMapY(a, allowable->hwEl);
        s.SetLineWidth(LineWeight(LineStyle::Solid, lines));
        s.SetLineStyle(LineStyle::Solid);
        s.SetColour(AllowableColour);
        s.Line(RatMapX(a, a.RatAxisQMin), y, RatMapX(a, a.RatAxisQMax), y);
        legend.push_back({msg::LegendAllowable, AllowableColour, LineStyle::Solid});
        // Only a capacity that was reached has a discharge to mark; otherwise the level line
        // stands alone.
        if (allowable->capacity.kind == CapacityKind::Reached) {
            // The capacity: a dotted drop to the discharge axis, its value at
            // the foot, below the curve.
            const double x = RatMapX(a, allowable->capacity.q);
            const double axis = RatMapY(a, a.RatAxisYMin);
            s.SetLineWidth(LineWeight(LineStyle::Dotted, lines));
            s.SetLineStyle(LineStyle::Dotted);
            s.Line(x, y, x, axis);
            const std::string text =
                msg::ClipDischargeHeading(PatternText(allowable->capacity.q, LengthDecimals));
            s.SetColour(colours::Black);
            // Text is placed by its top-left corner, so its height is taken off to leave its foot
            // 5 units above the axis.
            s.Text(x + 5, axis - 5 - s.TextHeight(text), text);
        }
    }

    // The run's own discharges above everything else, as on the rating curve.
    std::vector<std::pair<double, double>> runPoints;
    s.SetLineWidth(lines.ratingCurve);
    s.SetLineStyle(LineStyle::Solid);
    // Discharges are numbered from 1, and the cap at MaxDischarges keeps a larger NumQ from
    // running past the last of them.
    for (int q = 1; q <= std::min<int>(p.NumQ, MaxDischarges); ++q) {
        const double hwEl = RunDischargeHWEl(r, q);
        // Kept in data terms, not plot units, because the legend maps the points itself.
        runPoints.emplace_back(p.Discharge[q], hwEl);
        s.CircleOutline(RatMapX(a, p.Discharge[q]), RatMapY(a, hwEl), MarkerSize,
                        colours::PureBlue);
    }
    legend.push_back({msg::LegendRunDischarges, colours::PureBlue, LineStyle::Solid, true});
    // Has to come last: the box covers what is already drawn under it, and its corner depends on
    // the complete lists of entries and run points.
    DrawLegend(s, a, lines, series, runPoints, legend);
}

// The curve and everything with it in the units given, from the SI of the
// analysis.
void DrawCurvePlot(DrawSurface& s, const Project& siProject, const RunResults& siResults,
                   const PerformanceCurve& siCurve,
                   const std::optional<AllowableLevel>& siAllowable, LabelText yLabel,
                   LabelText qLabel, const PlotLines& lines, UnitSystem units,
                   const std::optional<RatAxes>& zoom = std::nullopt) {
    // The references below are taken through this object, so it must live until the drawing is
    // done.
    const ShownCurveRun shown(siProject, siResults, siCurve, units);
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    const PerformanceCurve& curve = *shown.curve;
    const std::optional<AllowableLevel> allowable = ShownAllowable(siAllowable, units);
    const std::vector<CurveSeries> series = PerformanceCurveSeries(curve);
    // A zoom's axes are used as they are, without conversion, so they must already be in the units
    // shown.
    const RatAxes axes =
        zoom ? *zoom : ScalePerformanceCurve(p, r, series, allowable, curve.lowestCrestEl);
    // Drawn before clipping starts, since the axis labels stand outside the frame and would be cut
    // off with the rest.
    DrawRatingAxes(s, axes, yLabel, qLabel, lines);
    // Zoomed in, what lies beyond the axes is cut off at them.
    if (zoom) {
        s.ClipTo(RatMapX(axes, axes.RatAxisQMin), RatMapY(axes, axes.RatAxisYMax),
                 RatMapX(axes, axes.RatAxisQMax), RatMapY(axes, axes.RatAxisYMin));
    }
    DrawCurveContent(s, p, r, axes, lines, series, allowable, curve.lowestCrestEl);
    // The titles also lie outside the frame, so the clip has to end before they are drawn.
    s.Unclip();
    DrawRatingTitles(s, DescriptorOf(Quantity::HWEl).ratingName,
                     LabelInUnits(DescriptorOf(Quantity::HWEl).unitLine, units), units);
}

}  // namespace

void DrawPerformanceCurve(DrawSurface& s, const Project& p, const RunResults& r,
                          const PerformanceCurve& curve,
                          const std::optional<AllowableLevel>& allowable,
                          const std::optional<RatAxes>& zoom, UnitSystem units) {
    s.Clear();
    s.SetFont(PlotScreenFont);
    // Elevation labels have at least three decimals and discharge labels two; a finer step adds
    // more, so a step of 0.0025 gives four on both axes.
    DrawCurvePlot(
        s, p, r, curve, allowable, [](double v, double step) { return AxisLabelText(v, step, 3); },
        [](double q, double step) { return AxisLabelText(q, step, 2); }, ScreenLines, units, zoom);
}

// Nothing is cleared here, unlike on the screen, and no zoom is passed, so the axes are scaled to
// the whole curve.
void PrintPerformanceCurve(DrawSurface& page, const Project& p, const RunResults& r,
                           const PerformanceCurve& curve,
                           const std::optional<AllowableLevel>& allowable, const std::string& date,
                           const std::optional<AllowableLevel>& overtopping, UnitSystem units) {
    page.SetFont(PrintPlotFont);
    DrawCurvePlot(
        page, p, r, curve, allowable, [](double v, double) { return PaddedNumberText(v); },
        [](double q, double) { return PaddedNumberText(q); }, PaperLines, units);
    if (allowable) {
        page.SetColour(colours::Black);
        page.Text(100, 1000, CapacityText(*allowable, units));
    }
    if (overtopping) {
        // Under the capacity, a line further down.
        constexpr double Below = 40;
        page.SetColour(colours::Black);
        // The position is fixed: the sentence stands at 1040 even when there is no capacity
        // sentence at 1000.
        page.Text(100, 1000 + Below, OvertoppingText(*overtopping, units));
    }
    // Comes last because it switches to the header font, while the sentences above rely on the
    // plot font set at the start.
    PrintPageHeader(page, msg::PrintHeaderTitle, p.ProjectDesc, date, 50);
}

}  // namespace brookpass
