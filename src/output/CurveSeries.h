// The lines of the performance curve: the governing headwater coloured by
// flow description, the method's own headwater where another governs, the
// inlet check and the stretch whose tailwater is extrapolated, each a series
// of points that the plot draws as it is given.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/PerformanceCurve.h"
#include "output/DrawSurface.h"

namespace brookpass {

// One line of the plot with its name in the legend: stretches of points
// (discharge in cms, elevation in m), each drawn as a polyline; a gap in
// the curve ends a stretch. A solid line has the rating curve's weight, a
// dashed or dotted one the depth lines' weight, thin enough to show its
// pattern.
struct CurveSeries {
    std::string name;
    Colour colour;
    LineStyle style = LineStyle::Solid;
    std::vector<std::vector<std::pair<double, double>>> stretches;
};

// The governing headwater (GoverningHeadwater.h) in one series for each
// flow description, in the order they first appear along the curve. Where
// the description changes between two points, each side is drawn up to the
// discharge halfway between them.
std::vector<CurveSeries> FlowDescriptionSeries(const PerformanceCurve& curve);

// The headwater that the project's inlet configuration needs at each
// discharge of the curve by the standard inlet-control equations, dashed;
// none without a configuration that fits the barrel.
std::optional<CurveSeries> InletCheckSeries(const PerformanceCurve& curve);

// The method's own headwater, dotted and thin, over the stretches where
// another headwater governs (with the points either side); none where the
// method's governs throughout.
std::optional<CurveSeries> MethodHeadwaterSeries(const PerformanceCurve& curve);

// The governing headwater, dotted over the curve, where the specified
// tailwater is extrapolated beyond the project's largest discharge, from the
// last point before it; none where it is not.
std::optional<CurveSeries> TwExtrapolatedSeries(const PerformanceCurve& curve);

// On a crossing with a road, the governing headwater against the discharge
// through the barrels alone, dashed, so that it lies over the curve
// without hiding it where the road carries nothing;
// none without a road (the barrels then carry everything).
std::optional<CurveSeries> CulvertShareSeries(const PerformanceCurve& curve);

// Every line the plot draws from the curve: the flow descriptions', then the
// method's where another governs, then the inlet check's, then the stretch
// whose tailwater is extrapolated, then the barrels' share.
std::vector<CurveSeries> PerformanceCurveSeries(const PerformanceCurve& curve);

}  // namespace brookpass
