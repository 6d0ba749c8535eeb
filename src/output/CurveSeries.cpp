#include "output/CurveSeries.h"

#include <iterator>

#include "model/Messages.h"

namespace brookpass {
namespace {

// Colours of the flow descriptions, taken in turn.
constexpr Colour DescriptionColours[] = {
    {0, 0, 255},   {0, 150, 0},   {230, 120, 0}, {128, 0, 160},
    {0, 140, 140}, {140, 80, 20}, {220, 0, 180}, {128, 128, 0},
};
// Dark grey for the inlet check (red is kept for the allowable headwater).
constexpr Colour InletCheckColour{90, 90, 90};
// Dark cyan for the barrels' share of a crossing's discharge.
constexpr Colour CulvertShareColour{0, 90, 110};
// Light grey, dotted over the curve where its tailwater is extrapolated.
constexpr Colour TwExtrapolatedColour{170, 170, 170};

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

std::optional<CurveSeries> CulvertShareSeries(const PerformanceCurve& curve) {
    if (!curve.lowestCrestEl) {
        return std::nullopt;
    }
    // Dashed, so that where the road carries nothing it lies over the curve
    // without hiding it.
    CurveSeries share{msg::LegendCulvertShare, CulvertShareColour, LineStyle::Dashed, {}};
    bool open = false;  // whether the last point continues the stretch
    for (const CurvePoint& point : curve.points) {
        if (!point.solved) {
            open = false;
            continue;
        }
        if (!open) {
            share.stretches.emplace_back();
        }
        share.stretches.back().emplace_back(point.culvertQ, point.governingHWEl);
        open = true;
    }
    return share;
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
    if (std::optional<CurveSeries> share = CulvertShareSeries(curve)) {
        series.push_back(std::move(*share));
    }
    return series;
}

}  // namespace brookpass
