#include "output/PerformancePlot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/CsvText.h"
#include "output/Plots.h"
#include "output/Summary.h"

namespace brookpass {
namespace {

// Colours of the flow descriptions, taken in turn.
constexpr Colour DescriptionColours[] = {
    {0, 0, 255},   {0, 150, 0},   {230, 120, 0}, {128, 0, 160},
    {0, 140, 140}, {140, 80, 20}, {220, 0, 180}, {128, 128, 0},
};
// Red is kept for the allowable headwater alone, dark grey for the inlet
// check.
constexpr Colour AllowableColour{220, 0, 0};
constexpr Colour InletCheckColour{90, 90, 90};
// Light grey, dotted over the curve where its tailwater is extrapolated.
constexpr Colour TwExtrapolatedColour{170, 170, 170};
constexpr int LengthDecimals = 3;

// A line of the legend: a sample of the line (or a marker) and its name.
struct LegendEntry {
    std::string name;
    Colour colour;
    LineStyle style = LineStyle::Solid;
    bool marker = false;
};

// The weight of a line of the plot: patterned lines are drawn thin, since
// a wider line shows solid.
double LineWeight(LineStyle style, const PlotLines& lines) {
    return style == LineStyle::Solid ? lines.ratingCurve : lines.depthLines;
}

double Level(const std::optional<AllowableLevel>& allowable) {
    return allowable ? allowable->hwEl : NAN;
}

// The legend box in the corner inside the axes that hides none of the run's
// discharges and the fewest points of the curve (the top left first: a
// rising curve leaves room there), covering the lines under it.
void DrawLegend(DrawSurface& s, const RatAxes& a, const PlotLines& lines,
                const std::vector<CurveSeries>& series,
                const std::vector<std::pair<double, double>>& runPoints,
                const std::vector<LegendEntry>& entries) {
    constexpr double Inset = 15, SampleLeft = 10, SampleRight = 40, TextLeft = 50, Margin = 8;
    double textWidth = 0;
    double lineHeight = 0;
    for (const LegendEntry& entry : entries) {
        textWidth = std::max(textWidth, s.TextWidth(entry.name));
        lineHeight = std::max(lineHeight, 1.3 * s.TextHeight(entry.name));
    }
    const double width = TextLeft + textWidth + Margin;
    const double height = 2 * Margin + lineHeight * static_cast<double>(entries.size());
    const double left = RatMapX(a, a.RatAxisQMin) + Inset;
    const double right = RatMapX(a, a.RatAxisQMax) - Inset - width;
    const double top = RatMapY(a, a.RatAxisYMax) + Inset;
    const double bottom = RatMapY(a, a.RatAxisYMin) - Inset - height;
    const std::pair<double, double> corners[] = {
        {left, top}, {right, bottom}, {right, top}, {left, bottom}};
    const auto pointsUnder = [&](const std::pair<double, double>& corner) {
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
            count += under(q, z, MarkerSize / 2) ? HiddenMarker : 0;
        }
        return count;
    };
    const auto [x0, y0] = *std::min_element(
        std::begin(corners), std::end(corners),
        [&](const auto& c1, const auto& c2) { return pointsUnder(c1) < pointsUnder(c2); });

    s.FilledRectangle(x0, y0, x0 + width, y0 + height, colours::White);
    double row = y0 + Margin;
    for (const LegendEntry& entry : entries) {
        const double middle = row + lineHeight / 2;
        if (entry.marker) {
            s.SetLineWidth(lines.ratingCurve);
            s.SetLineStyle(LineStyle::Solid);
            s.CircleOutline(x0 + (SampleLeft + SampleRight) / 2, middle, MarkerSize, entry.colour);
        } else {
            s.SetLineWidth(LineWeight(entry.style, lines));
            s.SetLineStyle(entry.style);
            s.SetColour(entry.colour);
            s.Line(x0 + SampleLeft, middle, x0 + SampleRight, middle);
        }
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
                      const std::optional<AllowableLevel>& allowable) {
    std::vector<LegendEntry> legend;
    const double soffit = p.UsInvertEl + p.Rise;
    s.SetLineWidth(LineWeight(LineStyle::Dashed, lines));
    s.SetLineStyle(LineStyle::Dashed);
    s.SetColour(colours::Black);
    s.Line(RatMapX(a, a.RatAxisQMin), RatMapY(a, soffit), RatMapX(a, a.RatAxisQMax),
           RatMapY(a, soffit));
    legend.push_back({msg::LegendSoffit, colours::Black, LineStyle::Dashed});

    for (const CurveSeries& line : series) {
        s.SetLineWidth(LineWeight(line.style, lines));
        s.SetLineStyle(line.style);
        s.SetColour(line.colour);
        for (const auto& stretch : line.stretches) {
            if (line.style != LineStyle::Solid) {
                // One path, so that the pattern shows along the curve.
                std::vector<std::pair<double, double>> path;
                for (const auto& [q, z] : stretch) {
                    path.emplace_back(RatMapX(a, q), RatMapY(a, z));
                }
                s.Polyline(path);
                continue;
            }
            for (std::size_t i = 1; i < stretch.size(); ++i) {
                s.Line(RatMapX(a, stretch[i - 1].first), RatMapY(a, stretch[i - 1].second),
                       RatMapX(a, stretch[i].first), RatMapY(a, stretch[i].second));
            }
        }
        legend.push_back({line.name, line.colour, line.style});
    }

    if (allowable) {
        const double y = RatMapY(a, allowable->hwEl);
        s.SetLineWidth(LineWeight(LineStyle::Solid, lines));
        s.SetLineStyle(LineStyle::Solid);
        s.SetColour(AllowableColour);
        s.Line(RatMapX(a, a.RatAxisQMin), y, RatMapX(a, a.RatAxisQMax), y);
        legend.push_back({msg::LegendAllowable, AllowableColour, LineStyle::Solid});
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
            s.Text(x + 5, axis - 5 - s.TextHeight(text), text);
        }
    }

    // The run's own discharges above everything else, as on the rating curve.
    std::vector<std::pair<double, double>> runPoints;
    s.SetLineWidth(lines.ratingCurve);
    s.SetLineStyle(LineStyle::Solid);
    for (int q = 1; q <= std::min<int>(p.NumQ, MaxDischarges); ++q) {
        runPoints.emplace_back(p.Discharge[q], r[q].hwEl);
        s.CircleOutline(RatMapX(a, p.Discharge[q]), RatMapY(a, r[q].hwEl), MarkerSize,
                        colours::PureBlue);
    }
    legend.push_back({msg::LegendRunDischarges, colours::PureBlue, LineStyle::Solid, true});
    DrawLegend(s, a, lines, series, runPoints, legend);
}

void DrawCurvePlot(DrawSurface& s, const Project& p, const RunResults& r,
                   const PerformanceCurve& curve, const std::optional<AllowableLevel>& allowable,
                   LabelText yLabel, LabelText qLabel, const PlotLines& lines,
                   const std::optional<RatAxes>& zoom = std::nullopt) {
    const std::vector<CurveSeries> series = PerformanceCurveSeries(curve);
    const RatAxes axes = zoom ? *zoom : ScalePerformanceCurve(p, r, series, allowable);
    DrawRatingAxes(s, axes, yLabel, qLabel, lines);
    // Zoomed in, what lies beyond the axes is cut off at them.
    if (zoom) {
        s.ClipTo(RatMapX(axes, axes.RatAxisQMin), RatMapY(axes, axes.RatAxisYMax),
                 RatMapX(axes, axes.RatAxisQMax), RatMapY(axes, axes.RatAxisYMin));
    }
    DrawCurveContent(s, p, r, axes, lines, series, allowable);
    s.Unclip();
    DrawRatingTitles(s, DescriptorOf(Quantity::HWEl).ratingName,
                     DescriptorOf(Quantity::HWEl).unitLine);
}

}  // namespace

std::vector<CurveSeries> FlowDescriptionSeries(const PerformanceCurve& curve) {
    std::vector<CurveSeries> series;
    const auto seriesOf = [&](const std::string& desc) -> CurveSeries& {
        for (CurveSeries& line : series) {
            if (line.name == desc) {
                return line;
            }
        }
        const Colour colour = DescriptionColours[series.size() % std::size(DescriptionColours)];
        series.push_back({desc, colour, LineStyle::Solid, {}});
        return series.back();
    };
    const CurvePoint* previous = nullptr;  // the last point drawn, while no gap follows it
    for (const CurvePoint& point : curve.points) {
        if (!point.solved) {
            previous = nullptr;
            continue;
        }
        const std::pair<double, double> here{point.q, point.governingHWEl};
        if (previous == nullptr) {
            seriesOf(FlowDescription(point.regime, point.control)).stretches.push_back({here});
        } else if (previous->regime == point.regime && previous->control == point.control) {
            seriesOf(FlowDescription(point.regime, point.control)).stretches.back().push_back(here);
        } else {
            const std::pair<double, double> half{
                (previous->q + point.q) / 2, (previous->governingHWEl + point.governingHWEl) / 2};
            seriesOf(FlowDescription(previous->regime, previous->control))
                .stretches.back()
                .push_back(half);
            seriesOf(FlowDescription(point.regime, point.control))
                .stretches.push_back({half, here});
        }
        previous = &point;
    }
    return series;
}

namespace {

// The series over the solved points that are marked or stand beside a
// marked one, each point at the elevation `at` gives it; none without a
// marked point.
template <typename Marked, typename At>
std::optional<CurveSeries> MarkedSeries(CurveSeries series, const PerformanceCurve& curve,
                                        Marked marked, At at) {
    const std::vector<CurvePoint>& points = curve.points;
    bool open = false;  // whether the last point continues the stretch
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool near = marked(points[i]) || (i > 0 && marked(points[i - 1])) ||
                          (i + 1 < points.size() && marked(points[i + 1]));
        if (!points[i].solved || !near) {
            open = false;
            continue;
        }
        if (!open) {
            series.stretches.emplace_back();
        }
        series.stretches.back().emplace_back(points[i].q, at(points[i]));
        open = true;
    }
    if (series.stretches.empty()) {
        return std::nullopt;
    }
    return series;
}

}  // namespace

std::optional<CurveSeries> MethodHeadwaterSeries(const PerformanceCurve& curve) {
    return MarkedSeries(
        {msg::LegendMethodHW, colours::Black, LineStyle::Dotted, {}}, curve,
        [](const CurvePoint& point) { return point.solved && point.governingHWEl != point.hwEl; },
        [](const CurvePoint& point) { return point.hwEl; });
}

std::optional<CurveSeries> InletCheckSeries(const PerformanceCurve& curve) {
    if (!curve.inletCheck) {
        return std::nullopt;
    }
    CurveSeries check{msg::LegendInletCheck, InletCheckColour, LineStyle::Dashed, {}};
    bool open = false;  // whether the last point continues the stretch
    for (const CurvePoint& point : curve.points) {
        const std::optional<double>& hwEl = point.inletCheckHWEl;
        if (!hwEl) {
            open = false;
            continue;
        }
        if (!open) {
            check.stretches.emplace_back();
        }
        check.stretches.back().emplace_back(point.q, *hwEl);
        open = true;
    }
    return check;
}

std::optional<CurveSeries> TwExtrapolatedSeries(const PerformanceCurve& curve) {
    // The extrapolated points are the curve's last: the point before them
    // joins the stretch to the curve, and none follows it.
    return MarkedSeries(
        {msg::LegendTwExtrapolated, TwExtrapolatedColour, LineStyle::Dotted, {}}, curve,
        [](const CurvePoint& point) { return point.twExtrapolated; },
        [](const CurvePoint& point) { return point.governingHWEl; });
}

std::vector<CurveSeries> PerformanceCurveSeries(const PerformanceCurve& curve) {
    std::vector<CurveSeries> series = FlowDescriptionSeries(curve);
    if (std::optional<CurveSeries> method = MethodHeadwaterSeries(curve)) {
        series.push_back(std::move(*method));
    }
    if (std::optional<CurveSeries> check = InletCheckSeries(curve)) {
        series.push_back(std::move(*check));
    }
    if (std::optional<CurveSeries> marked = TwExtrapolatedSeries(curve)) {
        series.push_back(std::move(*marked));
    }
    return series;
}

std::string CapacityText(const AllowableLevel& allowable) {
    const CurveCapacity& c = allowable.capacity;
    const std::string level = PatternText(allowable.hwEl, LengthDecimals);
    const std::string q = PatternText(c.q, LengthDecimals);
    switch (c.kind) {
        case CapacityKind::Reached: {
            std::string text = msg::CapacityReached(level, q);
            if (c.twExtrapolated && text.ends_with('.')) {
                text.insert(text.size() - 1, msg::CapacityTwExtrapolated);
            }
            return text;
        }
        case CapacityKind::AtFirstPoint:
            return msg::CapacityAtFirstPoint(level, q);
        case CapacityKind::NotReached:
            return msg::CapacityNotReached(level, q);
        default:
            return msg::CapacityNoCurve;
    }
}

RatAxes ScalePerformanceCurve(const Project& p, const RunResults& r,
                              const std::vector<CurveSeries>& series,
                              const std::optional<AllowableLevel>& allowable) {
    double qEnd = 0;
    double low = p.UsInvertEl;
    double high = p.UsInvertEl + p.Rise;
    const auto take = [&](double q, double z) {
        if (std::isfinite(q) && std::isfinite(z)) {
            qEnd = std::max(qEnd, q);
            low = std::min(low, z);
            high = std::max(high, z);
        }
    };
    for (const CurveSeries& line : series) {
        for (const auto& stretch : line.stretches) {
            for (const auto& [q, z] : stretch) {
                take(q, z);
            }
        }
    }
    for (int q = 1; q <= std::min<int>(p.NumQ, MaxDischarges); ++q) {
        take(p.Discharge[q], r[q].hwEl);
    }
    take(0, Level(allowable));
    RatAxes axes;
    axes.RatAxisQMax = qEnd;
    axes.RatAxisYMax = high;
    axes.RatAxisYMin = low;
    // The shared scaling adds whole steps until every point lies on the axes.
    ScaleRatingY(axes);
    ScaleRatingQ(axes);
    // The curve fills the plot across: its discharge axis ends at the first
    // step at or above the largest discharge, not at five steps (6.25 cms
    // would stand on an axis to 10).
    if (qEnd > 0) {
        axes.RatAxisQMax = axes.RatAxisQStep * std::ceil(qEnd / axes.RatAxisQStep - 1e-9);
    }
    return axes;
}

std::optional<RatAxes> ZoomCurveAxes(const RatAxes& shown, double x1, double y1, double x2,
                                     double y2) {
    constexpr double Smallest = 10;  // plot units either way
    if (std::abs(x2 - x1) < Smallest || std::abs(y2 - y1) < Smallest) {
        return std::nullopt;
    }
    // The plot units back to discharge and headwater on the axes shown.
    const auto q = [&](double x) {
        return shown.RatAxisQMin + (x - 200) / 700 * (shown.RatAxisQMax - shown.RatAxisQMin);
    };
    const auto z = [&](double y) {
        return shown.RatAxisYMax - (y - 100) / 700 * (shown.RatAxisYMax - shown.RatAxisYMin);
    };
    const double qLow = std::max(0.0, q(std::min(x1, x2))), qHigh = q(std::max(x1, x2));
    const double zLow = z(std::max(y1, y2)), zHigh = z(std::min(y1, y2));
    if (!(qHigh > qLow) || !(zHigh > zLow)) {
        return std::nullopt;
    }
    // Round steps, the axes reaching whole steps just round the rectangle.
    RatAxes zoomed;
    zoomed.RatAxisQStep = NiceStep((qHigh - qLow) / 5, Ladder::A);
    zoomed.RatAxisQMin = std::floor(qLow / zoomed.RatAxisQStep) * zoomed.RatAxisQStep;
    zoomed.RatAxisQMax = std::ceil(qHigh / zoomed.RatAxisQStep) * zoomed.RatAxisQStep;
    zoomed.RatAxisYStep = NiceStep((zHigh - zLow) / 5, Ladder::A);
    zoomed.RatAxisYMin = std::floor(zLow / zoomed.RatAxisYStep) * zoomed.RatAxisYStep;
    zoomed.RatAxisYMax = std::ceil(zHigh / zoomed.RatAxisYStep) * zoomed.RatAxisYStep;
    return zoomed;
}

std::optional<std::string> CurveReadout(const Project& p, const RunResults& r,
                                        const PerformanceCurve& curve,
                                        const std::optional<AllowableLevel>& allowable, double x,
                                        double y, const std::optional<RatAxes>& zoom) {
    const RatAxes a =
        zoom ? *zoom : ScalePerformanceCurve(p, r, PerformanceCurveSeries(curve), allowable);
    if (!OnRatingFrame(a, x, y)) {
        return std::nullopt;
    }
    struct Candidate {
        double q, hwEl;
        std::string flowDesc;
    };
    std::vector<Candidate> points;
    for (const CurvePoint& point : curve.points) {
        if (point.solved) {
            points.push_back(
                {point.q, point.governingHWEl, FlowDescription(point.regime, point.control)});
        }
    }
    for (int q = 1; q <= std::min<int>(p.NumQ, MaxDischarges); ++q) {
        points.push_back({p.Discharge[q], r[q].hwEl, r[q].flowDescription()});
    }
    const Candidate* nearest = nullptr;
    double best = 0;
    for (const Candidate& point : points) {
        const double dx = RatMapX(a, point.q) - x, dy = RatMapY(a, point.hwEl) - y;
        if (nearest == nullptr || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = &point;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    return msg::PointReadout(PatternText(nearest->q, LengthDecimals),
                             DescriptorOf(Quantity::HWEl).ratingName, ThreeDecimals(nearest->hwEl),
                             UnitOf(Quantity::HWEl)) +
           "   " + nearest->flowDesc;
}

void DrawPerformanceCurve(DrawSurface& s, const Project& p, const RunResults& r,
                          const PerformanceCurve& curve,
                          const std::optional<AllowableLevel>& allowable,
                          const std::optional<RatAxes>& zoom) {
    s.Clear();
    s.SetFont(PlotScreenFont);
    DrawCurvePlot(
        s, p, r, curve, allowable, [](double v, double step) { return AxisLabelText(v, step, 3); },
        [](double q, double step) { return AxisLabelText(q, step, 2); }, ScreenLines, zoom);
}

void PrintPerformanceCurve(DrawSurface& page, const Project& p, const RunResults& r,
                           const PerformanceCurve& curve,
                           const std::optional<AllowableLevel>& allowable,
                           const std::string& date) {
    page.SetFont(PrintPlotFont);
    DrawCurvePlot(
        page, p, r, curve, allowable, [](double v, double) { return PaddedNumberText(v); },
        [](double q, double) { return PaddedNumberText(q); }, PaperLines);
    if (allowable) {
        page.SetColour(colours::Black);
        page.Text(100, 1000, CapacityText(*allowable));
    }
    PrintPageHeader(page, msg::PrintHeaderTitle, p.ProjectDesc, date, 50);
}

std::string CurveCsvFields(const CurvePoint& point) {
    std::string fields = FullPrecisionText(point.q) + ",";
    if (point.twHeadEl) {
        fields += FullPrecisionText(*point.twHeadEl);
    }
    fields += ",";
    if (point.solved) {
        fields += FullPrecisionText(point.hwEl) + "," +
                  CsvField(FlowDescription(point.regime, point.control)) + "," +
                  ControlText(HeadwaterControl(point.regime, point.control));
    } else {
        fields += ",,";
    }
    return fields;
}

std::string CurveInletCheckField(const CurvePoint& point) {
    return point.inletCheckHWEl ? FullPrecisionText(*point.inletCheckHWEl) : std::string();
}

std::string CurveGoverningFields(const CurvePoint& point) {
    if (!point.solved) {
        return ",";
    }
    return FullPrecisionText(point.governingHWEl) + "," + HeadwaterSourceKey(point.governing);
}

std::string CurveTwExtrapolatedField(const CurvePoint& point) {
    return point.twExtrapolated ? "1" : "0";
}

std::string PerformanceCurveCsv(const PerformanceCurve& curve) {
    const bool check = curve.inletCheck;
    std::string text = msg::CurveCsvHeader;
    if (check) {
        text += std::string(",") + msg::CurveCsvInletCheckColumn;
    }
    text += std::string(",") + msg::CurveCsvGoverningColumns + "," +
            msg::CurveCsvTwExtrapolatedColumn + "\n";
    for (const CurvePoint& point : curve.points) {
        text += CurveCsvFields(point);
        if (check) {
            text += "," + CurveInletCheckField(point);
        }
        text += "," + CurveGoverningFields(point) + "," + CurveTwExtrapolatedField(point) + "\n";
    }
    return text;
}

std::string CurveCsvFileName(const std::string& projectPath) {
    if (projectPath.empty()) {
        return msg::CurveCsvDefaultName;
    }
    std::filesystem::path path = projectPath;
    path.replace_extension();
    return path.string() + msg::CurveCsvSuffix;
}

}  // namespace brookpass
