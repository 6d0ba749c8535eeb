// The values a writer shows, converted from the SI the engine and the
// analyses work in to the units they are shown in. Every analysis is done in
// SI first; only its numbers are converted, so that a US customary output
// is the SI output's physics to within the rounding of a double.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/DischargeSummary.h"
#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"

namespace brookpass {

// Copies with every number in the system's units; for SI, the values given.
Project ShownProject(const Project& project, UnitSystem units);
RunResults ShownResults(const RunResults& results, UnitSystem units);
std::vector<DischargeSummary> ShownSummary(const std::vector<DischargeSummary>& summary,
                                           UnitSystem units);
CurvePoint ShownCurvePoint(const CurvePoint& point, UnitSystem units);
AllowableLevel ShownAllowable(const AllowableLevel& allowable, UnitSystem units);
std::optional<AllowableLevel> ShownAllowable(const std::optional<AllowableLevel>& allowable,
                                             UnitSystem units);
// Every point and the road's lowest crest.
PerformanceCurve ShownPerformanceCurve(const PerformanceCurve& curve, UnitSystem units);

// A column's name in a CSV header: the key alone in SI, whose units the
// program's documentation states; in US customary units the key followed by
// its unit, "hw_el_ft", "q_cfs", "vel_us_ft_per_s", so that no reader of a
// file takes feet for metres.
std::string CsvColumnName(const char* key, UnitKind kind, UnitSystem units);

}  // namespace brookpass
