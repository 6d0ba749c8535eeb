// The sizing's candidates as the desktop's Size window copies and prints
// them: the clipboard's tab-separated text and HTML table, and the printed
// pages in the report's style.
#pragma once

#include <string>

#include "analysis/Sizing.h"
#include "model/Units.h"
#include "output/Report.h"

namespace brookpass {

// The headings and a line for each candidate, cells each followed by a tab,
// lines separated by a carriage return, then the recommendation's line (or
// that no size passes) and a carriage return; the numbers in `units`.
std::string SizingClipboardText(const SizingResult& result, UnitSystem units = UnitSystem::SI);
// The same cells as an HTML table, the recommendation in a paragraph after it.
std::string SizingClipboardHtml(const SizingResult& result, UnitSystem units = UnitSystem::SI);

// "Recommended: 1200 mm, 2 barrels" or "No size passes."
std::string RecommendationText(const SizingResult& result);

// The criteria as one line: "Allowable HW El. 102.300 m; HW/D at most 1.20;
// outlet velocity at most 3.50 m/s; up to 3 barrels; no flow over the road",
// the SI criteria given in `units` ("102.300 ft", "3.50 ft/s").
std::string CriteriaText(const SizingCriteria& criteria, UnitSystem units = UnitSystem::SI);

// The candidates' table on as many pages as it takes, the headings on each,
// the criteria above it on the first and the recommendation below it on the
// last; the numbers in the project's units.
void PrintSizingPages(PrintDevice& printer, const Project& project, const SizingResult& result,
                      const SizingCriteria& criteria, const std::string& date);

}  // namespace brookpass
