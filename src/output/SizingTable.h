// The sizing's candidates as a table: CSV for other programs, aligned text
// for people; the recommendation last in both.
#pragma once

#include <array>
#include <string>

#include "analysis/Sizing.h"
#include "model/Units.h"

namespace brookpass {

// "label,barrels,area,hw_el,hw_over_d,control,outlet_velocity,road_q,result,
// failed,failed_q" and a row for each candidate (result "pass" or "fail",
// failed the criterion it failed first and failed_q the discharge there),
// then the recommendation again with result "recommended". The numbers are
// in `units`; in US customary units the header names each column's unit
// ("hw_el_ft", "road_q_cfs").
std::string SizingCsv(const SizingResult& result, UnitSystem units = UnitSystem::SI);

// The same candidates as aligned columns, then "Recommended: ..." or that
// no size passes.
std::string SizingText(const SizingResult& result, UnitSystem units = UnitSystem::SI);

// The table's columns: size, barrels, area, headwater, HW/D, control,
// outlet velocity, road flow and the result.
constexpr std::size_t SizingColumnCount = 9;
using SizingCells = std::array<std::string, SizingColumnCount>;
// The headings name the units of `units`: "HW El. (m)" or "HW El. (ft)".
SizingCells SizingHeadings(UnitSystem units = UnitSystem::SI);
// One candidate's cells as the text shows them, its SI values converted to
// `units`: the values at the largest discharge (empty where it was not
// solved there) and "pass" or the criterion failed first with its discharge.
// The size's label stays as the catalogue names it.
SizingCells SizingRowCells(const SizingCandidate& candidate, UnitSystem units = UnitSystem::SI);
// Whether column i reads from the left (texts) rather than the right (numbers).
bool SizingColumnLeft(std::size_t column);

// "1200 mm, 2 barrels"
std::string CandidateName(const SizingCandidate& candidate);

}  // namespace brookpass
