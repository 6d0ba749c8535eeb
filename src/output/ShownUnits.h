// The values a writer shows, converted from the SI the engine and the
// analyses work in to the units they are shown in. Every analysis is done in
// SI first; only its numbers are converted, so that a US customary output
// is the SI output's physics to within the rounding of a double.
#pragma once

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

}  // namespace brookpass
