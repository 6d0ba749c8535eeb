// What the performance curve reads: the capacity sentence, the axes that
// hold every line, the point under the cursor and the axes of a zoom.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"
#include "output/CurveSeries.h"
#include "output/PlotScaling.h"

namespace brookpass {

// Decimals of the discharges and levels the curve's texts show.
constexpr int CurveLengthDecimals = 3;

// The sentence that reports the capacity found in SI, in the units given.
std::string CapacityText(const AllowableLevel& allowable, UnitSystem units = UnitSystem::SI);

// Both axes reach past every point, the soffit, the allowable level and a
// road's lowest crest.
RatAxes ScalePerformanceCurve(const Project& project, const RunResults& results,
                              const std::vector<CurveSeries>& series,
                              const std::optional<AllowableLevel>& allowable,
                              const std::optional<double>& lowestCrestEl = std::nullopt);
// The same axes for the curve, the run and the level as the analysis gives
// them (SI), scaled on their numbers in the units given: the axes the view
// shows, whose labels fall on round numbers of those units.
RatAxes PerformanceCurveAxes(const Project& project, const RunResults& results,
                             const PerformanceCurve& curve,
                             const std::optional<AllowableLevel>& allowable, UnitSystem units);

// The sentence that reports the overtopping discharge, in the units given.
std::string OvertoppingText(const AllowableLevel& overtopping, UnitSystem units = UnitSystem::SI);

// Where the run's discharge q stands on the curve: a crossing's at the
// headwater of its balance between the barrels and the road, at which the
// curve draws it too; one barrel's at the method's headwater, as the
// results table shows it.
double RunDischargeHWEl(const RunResults& results, int q);

// What the cursor at (x, y), in plot units, reads on the curve: the
// discharge, headwater and flow description of the computed point nearest
// to it, a point of the curve or one of the run's discharges; nothing off
// the axes.
// On a zoomed curve, its own axes, which are in the units given as the
// curve's are shown.
std::optional<std::string> CurveReadout(const Project& project, const RunResults& results,
                                        const PerformanceCurve& curve,
                                        const std::optional<AllowableLevel>& allowable, double x,
                                        double y, const std::optional<RatAxes>& zoom = std::nullopt,
                                        UnitSystem units = UnitSystem::SI);

// The axes of the curve zoomed to the rectangle from (x1, y1) to (x2, y2),
// in plot units on the axes shown: round steps, each axis reaching the
// whole step beyond the rectangle. Nothing for a rectangle too small to
// mean one (a click).
std::optional<RatAxes> ZoomCurveAxes(const RatAxes& shown, double x1, double y1, double x2,
                                     double y2);

}  // namespace brookpass
