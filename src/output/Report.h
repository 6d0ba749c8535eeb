// The printed report: a page of input values and a page of results and
// profiles, drawn on a page 1000 units across and 1000 down, and the print
// command that sends the active view to the printer page by page.
#pragma once

#include <optional>
#include <string>

#include "analysis/PerformanceCurve.h"
#include "model/Project.h"
#include "model/Solution.h"
#include "output/DrawSurface.h"

namespace brookpass {

inline const FontSpec ReportFont{"Arial", 10, false};
inline const FontSpec ReportBoldFont{"Arial", 10, true};
inline const FontSpec ReportSmallFont{"Arial", 8, false};

// Rules of the report's tables, millimetres.
constexpr double ThickLine = 0.35;
constexpr double ThinLine = 0.18;

void HorizontalLine(DrawSurface& page, double width, double y, double x1, double x2);
void VerticalLine(DrawSurface& page, double width, double x, double y1, double y2);
// The header of a report page: the program's title and the project's
// description, the date at the right, the page's title below.
void ReportHeader(DrawSurface& page, const Project& project, const std::string& date,
                  const char* title, const char* pageTitle);

// The heading of a discharge's column on a printed page, "Q = 1.25 cms",
// with every digit the discharge was entered with.
std::string DischargeHeading(double q);

// A heading in `font` with its left edge at `left`, in smaller type where
// it would reach past `right`: a heading never runs into its neighbour.
void FittedHeading(DrawSurface& page, const FontSpec& font, double left, double top, double right,
                   const std::string& text);

// Today's date as year, month and day, the order no reader mistakes:
// "2004-03-05" for 5 March 2004.
std::string ReportDateText(int year, int month, int day);

void PrintInputReport(DrawSurface& page, const Project& project, const std::string& date);
void PrintResultsReport(DrawSurface& page, const Project& project, const RunResults& results,
                        const std::string& date);

// A printer taking one page at a time, each page a print job of its own.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;
    // Starts a page whose printable area is 1000 units across and
    // `unitsDown` (1000 or 2000) down, and returns its surface.
    virtual DrawSurface& BeginPage(double unitsDown) = 0;
    virtual void EndPage() = 0;
    // Whether a page could not be printed.
    virtual bool Failed() const { return false; }
};

// The performance curve as its view shows it: the curve it computed and the
// allowable headwater typed, if any.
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
                      const ShownCurve& shownCurve = {});

}  // namespace brookpass
