#include "output/CurveReading.h"

#include <algorithm>
#include <cmath>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/Plots.h"
#include "output/ShownUnits.h"

namespace brookpass {
namespace {

constexpr int LengthDecimals = CurveLengthDecimals;

double Level(const std::optional<AllowableLevel>& allowable) {
    return allowable ? allowable->hwEl : NAN;
}

// The axes of the curve, the run and the level already shown in the units
// of the view.
RatAxes ShownCurveAxes(const Project& p, const RunResults& r, const PerformanceCurve& curve,
                       const std::optional<AllowableLevel>& allowable) {
    return ScalePerformanceCurve(p, r, PerformanceCurveSeries(curve), allowable,
                                 curve.lowestCrestEl);
}

}  // namespace

std::string CapacityText(const AllowableLevel& siAllowable, UnitSystem units) {
    const AllowableLevel allowable = ShownAllowable(siAllowable, units);
    const CurveCapacity& c = allowable.capacity;
    const std::string level = PatternText(allowable.hwEl, LengthDecimals);
    const std::string q = PatternText(c.q, LengthDecimals);
    const char* length = UnitText(UnitKind::Elevation, units);
    const char* discharge = UnitText(UnitKind::Discharge, units);
    switch (c.kind) {
        case CapacityKind::Reached: {
            std::string text = msg::CapacityReached(level, q, length, discharge);
            if (c.twExtrapolated && text.ends_with('.')) {
                text.insert(text.size() - 1, msg::CapacityTwExtrapolated);
            }
            return text;
        }
        case CapacityKind::AtFirstPoint:
            return msg::CapacityAtFirstPoint(level, q, length, discharge);
        case CapacityKind::NotReached:
            return msg::CapacityNotReached(level, q, length, discharge);
        default:
            return msg::CapacityNoCurve;
    }
}

std::string OvertoppingText(const AllowableLevel& siOvertopping, UnitSystem units) {
    const AllowableLevel overtopping = ShownAllowable(siOvertopping, units);
    const CurveCapacity& c = overtopping.capacity;
    const std::string crest = PatternText(overtopping.hwEl, LengthDecimals);
    const std::string q = PatternText(c.q, LengthDecimals);
    const char* length = UnitText(UnitKind::Elevation, units);
    const char* discharge = UnitText(UnitKind::Discharge, units);
    switch (c.kind) {
        case CapacityKind::Reached: {
            std::string text = msg::OvertoppingReached(crest, q, length, discharge);
            if (c.twExtrapolated && text.ends_with('.')) {
                text.insert(text.size() - 1, msg::CapacityTwExtrapolated);
            }
            return text;
        }
        case CapacityKind::AtFirstPoint:
            return msg::OvertoppingAtFirstPoint(crest, q, length, discharge);
        case CapacityKind::NotReached:
            return msg::OvertoppingNotReached(crest, q, length, discharge);
        default:
            return msg::CapacityNoCurve;
    }
}

double RunDischargeHWEl(const RunResults& r, int q) {
    const CrossingFlow& crossing = r.crossings[q];
    return crossing.crossing() ? crossing.hwEl : r[q].hwEl;
}

RatAxes ScalePerformanceCurve(const Project& p, const RunResults& r,
                              const std::vector<CurveSeries>& series,
                              const std::optional<AllowableLevel>& allowable,
                              const std::optional<double>& lowestCrestEl) {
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
        take(p.Discharge[q], RunDischargeHWEl(r, q));
    }
    take(0, Level(allowable));
    if (lowestCrestEl) {
        take(0, *lowestCrestEl);
    }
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

RatAxes PerformanceCurveAxes(const Project& project, const RunResults& results,
                             const PerformanceCurve& curve,
                             const std::optional<AllowableLevel>& allowable, UnitSystem units) {
    const ShownCurveRun shown(project, results, curve, units);
    return ShownCurveAxes(*shown.project, *shown.results, *shown.curve,
                          ShownAllowable(allowable, units));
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

std::optional<std::string> CurveReadout(const Project& siProject, const RunResults& siResults,
                                        const PerformanceCurve& siCurve,
                                        const std::optional<AllowableLevel>& allowable, double x,
                                        double y, const std::optional<RatAxes>& zoom,
                                        UnitSystem units) {
    const ShownCurveRun shown(siProject, siResults, siCurve, units);
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    const PerformanceCurve& curve = *shown.curve;
    const RatAxes a = zoom ? *zoom : ShownCurveAxes(p, r, curve, ShownAllowable(allowable, units));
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
        points.push_back({p.Discharge[q], RunDischargeHWEl(r, q), r[q].flowDescription()});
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
                             UnitOf(Quantity::HWEl, units), UnitText(UnitKind::Discharge, units)) +
           "   " + nearest->flowDesc;
}

}  // namespace brookpass
