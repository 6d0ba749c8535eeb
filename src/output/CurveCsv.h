// The performance curve as CSV, one line a point, and the name proposed for
// its file.
#pragma once

#include <string>

#include "analysis/PerformanceCurve.h"
#include "model/Units.h"

namespace brookpass {

// The curve as CSV: a header, then one line a point; a gap leaves its
// headwater, description and control empty. With an inlet configuration,
// the check's headwater in a further column; the governing headwater's
// next, then the tailwater's mark; with a road, the discharges through the
// barrels and over the road last. The curve (SI, as the analysis gives it)
// is written in the units given, the header naming each column's unit in
// US customary units.
std::string PerformanceCurveCsv(const PerformanceCurve& curve, UnitSystem units = UnitSystem::SI);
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
// A crossing's discharge through its barrels and over its road as the CSV's
// last fields, where the curve has a road; empty for a gap.
std::string CurveRoadFields(const CurvePoint& point);
// The name proposed for the curve's CSV file: the project file's path with
// "-curve.csv" in place of its extension; "curve.csv" without a file.
std::string CurveCsvFileName(const std::string& projectPath);

}  // namespace brookpass
