// What governs each discharge of a run and what to watch in it: one record
// per discharge, worked out from the run's results alone (no second solve),
// with the warnings that apply to it; and the summary as grid texts,
// clipboard text and a printed page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Project.h"
#include "output/Report.h"
#include "output/ResultTables.h"

namespace brookpass {

enum class GoverningControl { Inlet, Outlet };

struct DischargeSummary {
    double q = 0;  // cms
    std::string flowDesc;
    GoverningControl control = GoverningControl::Outlet;
    double hwDepth = 0;         // m, headwater above the inlet invert
    double hwOverD = 0;         // headwater depth over the rise
    double outletDepth = 0;     // m, at the downstream profile point
    double outletVelocity = 0;  // m/s, at the downstream profile point
    // V / (g A/T)^0.5 with the hydraulic depth A/T of the section at the
    // outlet depth; none where the barrel flows full and has no free surface.
    std::optional<double> outletFroude;
    double freeboard = 0;  // m, negative with the headwater above the soffit
    // The independent inlet-control check of the project's inlet
    // configuration: the headwater elevation it needs, m, and that less the
    // method's headwater, m; none without a configuration.
    std::optional<double> inletCheckHWEl;
    std::optional<double> inletCheckDiff;
    std::vector<std::string> warnings;
};

// Inlet control governs when the description ends in " Inlet Control".
GoverningControl ControlOf(const std::string& flowDesc);
// "inlet" or "outlet".
const char* ControlText(GoverningControl control);

// The Froude number of the flow at a depth (m) and velocity (m/s) in the
// culvert section; none for a depth within the full tolerance of the rise.
std::optional<double> FroudeNumberAt(const Project& project, double depth, double velocity);

// HW/D above this is warned of.
constexpr double HighHeadwaterRatio = 1.5;

// One record for each discharge 1..NumQ, in the order entered.
std::vector<DischargeSummary> SummarizeRun(const Project& project, const RunResults& results);

// Every warning of the run, discharge by discharge.
std::vector<std::string> RunWarnings(const std::vector<DischargeSummary>& summary);

// The quantities' titles in column 0, discharge q in column q, row 0 the
// discharges. The inlet check's two rows follow the others only where a
// discharge has the check.
TextTable SummaryGridTexts(const std::vector<DischargeSummary>& summary);
// The title column fits the longest title, every data column the widest
// cell and at least a six-digit number.
std::vector<int> SummaryGridColumnWidths(const TextTable& grid, const TextWidthFn& textWidth);

// The grid and the warnings as the clipboard takes them: cells each followed
// by a tab, lines separated by a carriage return, and the text ending in one.
std::string SummaryClipboardText(const std::vector<DischargeSummary>& summary);
// The same as an HTML fragment, put on the clipboard beside the text as the
// results' copy is: the grid as a table, then the warnings as a table of
// one column.
std::string SummaryClipboardHtml(const std::vector<DischargeSummary>& summary);

// The summary page in the style of the results page: the grid, then the
// warnings. Warnings that do not fit go on to a further page.
void PrintSummaryReport(PrintDevice& printer, const Project& project,
                        const std::vector<DischargeSummary>& summary, const std::string& date);

}  // namespace brookpass
