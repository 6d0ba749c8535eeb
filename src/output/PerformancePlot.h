// The performance curve drawn on a plot surface for the screen or on half a
// printed page: headwater elevation against discharge in the rating curve's
// frame, each stretch coloured by its flow description, the inlet soffit,
// the run's own discharges and an allowable headwater with the discharge at
// which the curve reaches it; on a crossing with a road, the barrels' share
// and the road's lowest crest. Its lines, texts and CSV are made in
// CurveSeries, CurveReading and CurveCsv.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"
#include "output/CurveCsv.h"
#include "output/CurveReading.h"
#include "output/CurveSeries.h"
#include "output/DrawSurface.h"
#include "output/PlotScaling.h"

namespace brookpass {

// Clears the surface and draws the curve of the run's project, on the
// zoomed axes when there are some, what lies beyond them cut off. The
// project, the run, the curve and the level are as the analysis gives them
// (SI) and drawn in the units given, on axes scaled in those units (a zoom's
// axes are in them too).
void DrawPerformanceCurve(DrawSurface& surface, const Project& project, const RunResults& results,
                          const PerformanceCurve& curve,
                          const std::optional<AllowableLevel>& allowable,
                          const std::optional<RatAxes>& zoom = std::nullopt,
                          UnitSystem units = UnitSystem::SI);

// The same on the upper half of a page 1000 units across and 2000 down, with
// the page header and the capacity sentence under the plot, and under it a
// crossing's overtopping discharge.
void PrintPerformanceCurve(DrawSurface& page, const Project& project, const RunResults& results,
                           const PerformanceCurve& curve,
                           const std::optional<AllowableLevel>& allowable, const std::string& date,
                           const std::optional<AllowableLevel>& overtopping = std::nullopt,
                           UnitSystem units = UnitSystem::SI);

}  // namespace brookpass
