// The summary of a run (analysis/DischargeSummary.h) as grid texts,
// clipboard text and a printed page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/DischargeSummary.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "output/Report.h"
#include "output/ResultTables.h"

namespace brookpass {

// The quantities' titles in column 0, discharge q in column q, row 0 the
// discharges. The method's and the inlet rating's headwater follow the
// others, then the inlet check's two rows only where a discharge has the
// check, then the governing headwater, its control, HW/D and freeboard.
// The summary's numbers (SI) are shown in the units given, the titles
// naming them.
TextTable SummaryGridTexts(const std::vector<DischargeSummary>& summary,
                           UnitSystem units = UnitSystem::SI);
// The title column fits the longest title, every data column the widest
// cell and at least a six-digit number.
std::vector<int> SummaryGridColumnWidths(const TextTable& grid, const TextWidthFn& textWidth);

// The grid and the warnings as the clipboard takes them: cells each followed
// by a tab, lines separated by a carriage return, and the text ending in one.
std::string SummaryClipboardText(const std::vector<DischargeSummary>& summary,
                                 UnitSystem units = UnitSystem::SI);
// The same as an HTML fragment, put on the clipboard beside the text as the
// results' copy is: the grid as a table, then the warnings as a table of
// one column.
std::string SummaryClipboardHtml(const std::vector<DischargeSummary>& summary,
                                 UnitSystem units = UnitSystem::SI);

// The summary page in the style of the results page: the grid, then the
// warnings. Warnings that do not fit go on to a further page. The summary's
// numbers (SI) are printed in the units given; its warnings as they were
// written.
void PrintSummaryReport(PrintDevice& printer, const Project& project,
                        const std::vector<DischargeSummary>& summary, const std::string& date,
                        UnitSystem units = UnitSystem::SI);

}  // namespace brookpass
