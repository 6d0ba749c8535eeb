// The printed report: what goes on the page of input values and on the page
// of results and profiles (drawn with ReportPage's primitives on a page 1000
// units across and 1000 down), and the print command that sends the active
// view to the printer page by page.
#pragma once

#include <optional>
#include <string>

#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"
#include "output/ReportPage.h"

namespace brookpass {

// The heading of a discharge's column on a printed page, "Q = 1.25 cms",
// with every digit the discharge was entered with; the discharge is in the
// units given, and so is its unit.
std::string DischargeHeading(double q, UnitSystem units = UnitSystem::SI);

// The pages take the project and the run as the engine gives them (SI) and
// print them in the units given, the labels naming them.
void PrintInputReport(DrawSurface& page, const Project& project, const std::string& date,
                      UnitSystem units = UnitSystem::SI);
void PrintResultsReport(DrawSurface& page, const Project& project, const RunResults& results,
                        const std::string& date, UnitSystem units = UnitSystem::SI);

// The performance curve as its view shows it: the curve it computed and the
// allowable headwater typed, if any, in SI as the analysis gives them.
struct ShownCurve {
    const PerformanceCurve* curve = nullptr;
    std::optional<AllowableLevel> allowable;
    std::optional<AllowableLevel> overtopping;  // a crossing's, at the road's lowest crest
};

// The output views, of which one is active.
enum ActiveViews : Int16 {
    ViewNone = 0,
    ViewResultsTable = 1,
    ViewProfilePlot = 2,
    ViewRatingCurve = 3,
    ViewSummary = 4,
    ViewPerformanceCurve = 5,
    // The Size window: its pages are the sizing's own (output/SizingPages).
    ViewSizing = 6
};

// Prints the active output view: the two report pages for the results
// table, the profile plots two to a page, the rating curve of ratingQuantity,
// the summary, or the performance curve shown (nothing without one).
void PrintCurrentView(PrintDevice& printer, const Project& project, const RunResults& results,
                      ActiveViews active, Quantity ratingQuantity, const std::string& date,
                      const ShownCurve& shownCurve = {}, UnitSystem units = UnitSystem::SI);

}  // namespace brookpass
