// The sizing's candidates as a table: CSV for other programs, aligned text
// for people; the recommendation last in both.
#pragma once

#include <array>
#include <string>

#include "analysis/Sizing.h"

namespace brookpass {

// "label,barrels,area,hw_el,hw_over_d,control,outlet_velocity,road_q,result,
// failed,failed_q" and a row for each candidate (result "pass" or "fail",
// failed the criterion it failed first and failed_q the discharge there),
// then the recommendation again with result "recommended".
std::string SizingCsv(const SizingResult& result);

// The same candidates as aligned columns, then "Recommended: ..." or that
// no size passes.
std::string SizingText(const SizingResult& result);

// The table's columns: size, barrels, area, headwater, HW/D, control,
// outlet velocity, road flow and the result.
constexpr std::size_t SizingColumnCount = 9;
using SizingCells = std::array<std::string, SizingColumnCount>;
const SizingCells& SizingHeadings();
// One candidate's cells as the text shows them: the values at the largest
// discharge (empty where it was not solved there) and "pass" or the
// criterion failed first with its discharge.
SizingCells SizingRowCells(const SizingCandidate& candidate);
// Whether column i reads from the left (texts) rather than the right (numbers).
bool SizingColumnLeft(std::size_t column);

// "1200 mm, 2 barrels"
std::string CandidateName(const SizingCandidate& candidate);

}  // namespace brookpass
