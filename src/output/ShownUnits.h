// The values a writer shows, converted from the SI the engine and the
// analyses work in to the units they are shown in. Every analysis is done in
// SI first; only its numbers are converted, so that a US customary output
// is the SI output's physics to within the rounding of a double.
#pragma once

#include <optional>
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
std::optional<AllowableLevel> ShownAllowable(const std::optional<AllowableLevel>& allowable,
                                             UnitSystem units);
// Every point and the road's lowest crest.
PerformanceCurve ShownPerformanceCurve(const PerformanceCurve& curve, UnitSystem units);

// A column's name in a CSV header: the key alone in SI, whose units the
// program's documentation states; in US customary units the key followed by
// its unit, "hw_el_ft", "q_cfs", "vel_us_ft_per_s", so that no reader of a
// file takes feet for metres.
std::string CsvColumnName(const char* key, UnitKind kind, UnitSystem units);

// The kind of the number a CSV column or JSON key of the results, the
// summary, the crossing and the curve holds: "hw_el" an elevation, "q" a
// discharge, "outlet_velocity" a velocity; UnitKind::None for the others.
UnitKind KindOfResultKey(std::string_view key);
// A CSV header line (its line end kept) with the unit of each column in the
// system other than SI after its name, as CsvColumnName writes it:
// "q_cfs,hw_el_ft,...,flow_desc".
// An SI header is as it is: the keys' units are SI, as they always were.
std::string CsvHeaderInUnits(std::string_view header, UnitSystem units);

}  // namespace brookpass
