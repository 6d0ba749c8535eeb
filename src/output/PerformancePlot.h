// The performance curve drawn on a plot surface for the screen or on half a
// printed page: headwater elevation against discharge in the rating curve's
// frame, each stretch coloured by its flow description, the inlet soffit,
// the run's own discharges and an allowable headwater with the discharge at
// which the curve reaches it; and the curve as CSV.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "output/DrawSurface.h"
#include "output/PlotScaling.h"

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

// Every line the plot draws from the curve: the flow descriptions', then the
// method's where another governs, then the inlet check's, then the stretch
// whose tailwater is extrapolated.
std::vector<CurveSeries> PerformanceCurveSeries(const PerformanceCurve& curve);

// The sentence that reports the capacity.
std::string CapacityText(const AllowableLevel& allowable);

// Both axes reach past every point, the soffit and the allowable level.
RatAxes ScalePerformanceCurve(const Project& project, const RunResults& results,
                              const std::vector<CurveSeries>& series,
                              const std::optional<AllowableLevel>& allowable);

// What the cursor at (x, y), in plot units, reads on the curve: the
// discharge, headwater and flow description of the computed point nearest
// to it, a point of the curve or one of the run's discharges; nothing off
// the axes.
// On a zoomed curve, its own axes.
std::optional<std::string> CurveReadout(const Project& project, const RunResults& results,
                                        const PerformanceCurve& curve,
                                        const std::optional<AllowableLevel>& allowable, double x,
                                        double y,
                                        const std::optional<RatAxes>& zoom = std::nullopt);

// The axes of the curve zoomed to the rectangle from (x1, y1) to (x2, y2),
// in plot units on the axes shown: round steps, each axis reaching the
// whole step beyond the rectangle. Nothing for a rectangle too small to
// mean one (a click).
std::optional<RatAxes> ZoomCurveAxes(const RatAxes& shown, double x1, double y1, double x2,
                                     double y2);

// Clears the surface and draws the curve of the run's project, on the
// zoomed axes when there are some, what lies beyond them cut off.
void DrawPerformanceCurve(DrawSurface& surface, const Project& project, const RunResults& results,
                          const PerformanceCurve& curve,
                          const std::optional<AllowableLevel>& allowable,
                          const std::optional<RatAxes>& zoom = std::nullopt);

// The same on the upper half of a page 1000 units across and 2000 down, with
// the page header and the capacity sentence under the plot.
void PrintPerformanceCurve(DrawSurface& page, const Project& project, const RunResults& results,
                           const PerformanceCurve& curve,
                           const std::optional<AllowableLevel>& allowable, const std::string& date);

// The curve as CSV: a header, then one line a point; a gap leaves its
// headwater, description and control empty. With an inlet configuration,
// the check's headwater in a further column; the governing headwater's last.
std::string PerformanceCurveCsv(const PerformanceCurve& curve);
// The fields of one point, without the line end.
std::string CurveCsvFields(const CurvePoint& point);
// The inlet check's headwater at the point as a CSV field; empty without
// a configuration that fits the barrel.
std::string CurveInletCheckField(const CurvePoint& point);
// The governing headwater and which governs, as the last CSV fields; empty
// for a gap.
std::string CurveGoverningFields(const CurvePoint& point);
// "1" where the point's specified tailwater is extrapolated beyond the
// project's largest discharge, "0" otherwise: the CSV's last field.
std::string CurveTwExtrapolatedField(const CurvePoint& point);
// The name proposed for the curve's CSV file: the project file's path with
// "-curve.csv" in place of its extension; "curve.csv" without a file.
std::string CurveCsvFileName(const std::string& projectPath);

}  // namespace brookpass
