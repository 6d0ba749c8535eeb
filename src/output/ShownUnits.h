// The values a writer shows, converted from the SI the engine and the
// analyses work in to the units they are shown in. Every analysis is done in
// SI first; only its numbers are converted, so that a US customary output
// is the SI output's physics to within the rounding of a double.
#pragma once

#include <string>
#include <string_view>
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

// The kind of the number a CSV column or JSON key of the results, the
// summary, the crossing and the curve holds: "hw_el" an elevation, "q" a
// discharge, "outlet_velocity" a velocity; UnitKind::None for the others.
UnitKind KindOfResultKey(std::string_view key);
// A CSV header line (its line end kept) with the unit of each column in the
// system other than SI after its name: "q (cfs),hw_el (ft),...,flow_desc".
// An SI header is as it is: the keys' units are SI, as they always were.
std::string CsvHeaderInUnits(std::string_view header, UnitSystem units);

}  // namespace brookpass
