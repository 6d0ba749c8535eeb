// The sizing's candidates as a table: CSV for other programs, aligned text
// for people; the recommendation last in both.
#pragma once

#include <string>

#include "analysis/Sizing.h"

namespace brookpass {

// "label,barrels,area,hw_el,hw_over_d,control,outlet_velocity,result,
// failed,failed_q" and a row for each candidate (result "pass" or "fail",
// failed the criterion it failed first and failed_q the discharge there),
// then the recommendation again with result "recommended".
std::string SizingCsv(const SizingResult& result);

// The same candidates as aligned columns, then "Recommended: ..." or that
// no size passes.
std::string SizingText(const SizingResult& result);

// "1200 mm, 2 barrels"
std::string CandidateName(const SizingCandidate& candidate);

}  // namespace brookpass
