// What the printed pages are drawn with, whatever they show: the report's
// type and rules, the page header, headings fitted to their column, text
// wrapped to a width, the rules of a table of a title column and one column
// a discharge, and the printer that takes one page at a time. Pages are
// 1000 units across; Report and Summary choose what goes on them.
#pragma once

#include <string>
#include <vector>

#include "output/DrawSurface.h"

namespace brookpass {

struct Project;

inline const FontSpec ReportFont{"Arial", 10, false};
inline const FontSpec ReportBoldFont{"Arial", 10, true};
inline const FontSpec ReportSmallFont{"Arial", 8, false};

// Rules of the report's tables, millimetres.
constexpr double ThickLine = 0.35;
constexpr double ThinLine = 0.18;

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

void HorizontalLine(DrawSurface& page, double width, double y, double x1, double x2);
void VerticalLine(DrawSurface& page, double width, double x, double y1, double y2);
// The header of a report page: the program's title and the project's
// description, the date at the right, the page's title below.
void ReportHeader(DrawSurface& page, const Project& project, const std::string& date,
                  const char* title, const char* pageTitle);

// A heading in `font` with its left edge at `left`, in smaller type where
// it would reach past `right`: a heading never runs into its neighbour.
void FittedHeading(DrawSurface& page, const FontSpec& font, double left, double top, double right,
                   const std::string& text);

// A label and its value on one line, each at its own left edge.
void LabelledValue(DrawSurface& page, double top, double labelLeft, const std::string& label,
                   double valueLeft, const std::string& value);

// The words of a text in lines no wider than `width` in the page's present
// type; a word wider than that stands alone on its line.
std::vector<std::string> WrapText(DrawSurface& page, const std::string& text, double width);

// Today's date as year, month and day, the order no reader mistakes:
// "2004-03-05" for 5 March 2004.
std::string ReportDateText(int year, int month, int day);

// A table of a title column and `columns` columns of one width to its
// right (one a discharge), page units.
struct PageTable {
    double left;         // the table's left rule
    double titleRight;   // the rule between the title column and the first column
    double columnWidth;  // each column right of the title column
    int columns;

    double Right() const { return titleRight + columnWidth * columns; }
    // Column i's left rule, i counted from 1.
    double ColumnLeft(int i) const { return titleRight + columnWidth * (i - 1); }
};

// A rule across the whole table at `y`.
void TableRule(DrawSurface& page, const PageTable& table, double width, double y);
// Column i's heading in bold, fitted between the column's rules.
void ColumnHeading(DrawSurface& page, const PageTable& table, int i, double top,
                   const std::string& text);
// The table's upright rules from `top` to `bottom`: thick at its sides and
// right of the title column, thin between the columns.
void ColumnRules(DrawSurface& page, const PageTable& table, double top, double bottom);

}  // namespace brookpass
