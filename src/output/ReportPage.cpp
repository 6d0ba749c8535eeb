/*
 * Draws the parts that the report pages share: rules, the page header, headings shrunk to fit,
 * wrapped text and the frame of a table. The functions keep no state of their own. Font, line
 * width and line style live on the DrawSurface, so text is measured and drawn in the font that was
 * set last. The table functions take their positions from one PageTable, which keeps headings and
 * rules lined up.
 */
#include "output/ReportPage.h"

#include <cstdio>

#include "model/Project.h"
#include "output/Plots.h"

namespace brookpass {
namespace {

// The room a heading leaves before the rule on its right, and after the
// rule on its left, page units.
constexpr double HeadingMargin = 5;
constexpr double HeadingIndent = 10;

}  // namespace

void HorizontalLine(DrawSurface& page, double width, double y, double x1, double x2) {
    page.SetLineWidth(width);
    page.Line(x1, y, x2, y);
}

void VerticalLine(DrawSurface& page, double width, double x, double y1, double y2) {
    page.SetLineWidth(width);
    page.Line(x, y1, x, y2);
}

void ReportHeader(DrawSurface& page, const Project& p, const std::string& date, const char* title,
                  const char* pageTitle) {
    page.SetLineStyle(LineStyle::Solid);
    PrintPageHeader(page, title, p.ProjectDesc, date, 50);
    page.SetFont(ReportBoldFont);
    page.Text(50, 80, pageTitle);
}

void FittedHeading(DrawSurface& page, const FontSpec& font, double left, double top, double right,
                   const std::string& text) {
    // Half a point at a time, down to the smallest type that still reads
    // on paper.
    constexpr double SmallestPoints = 6, PointStep = 0.5;
    page.SetFont(font);
    const double fullHeight = page.TextHeight(text);
    FontSpec fitted = font;
    // The next size is tested before it is taken: 10-point type goes to 9.5, then 9, and stops at
    // 6 after eight steps at most. The width is measured in the page's present font, hence the
    // SetFont in each round.
    while (page.TextWidth(text) > right - left && fitted.points - PointStep >= SmallestPoints) {
        fitted.points -= PointStep;
        page.SetFont(fitted);
    }
    // Smaller type stands on the middle of the line the full size would take.
    page.Text(left, top + (fullHeight - page.TextHeight(text)) / 2, text);
    // The full size is put back, so text printed next does not come out shrunk.
    page.SetFont(font);
}

void LabelledValue(DrawSurface& page, double top, double labelLeft, const std::string& label,
                   double valueLeft, const std::string& value) {
    page.Text(labelLeft, top, label);
    page.Text(valueLeft, top, value);
}

std::vector<std::string> WrapText(DrawSurface& page, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        // A line is closed only when it already holds something, so an overlong first word does
        // not leave an empty line before it.
        if (!line.empty() && page.TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    // An empty text still gives one empty line, so the result has at least one entry.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::string ReportDateText(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return text;
}

void TableRule(DrawSurface& page, const PageTable& table, double width, double y) {
    HorizontalLine(page, width, y, table.left, table.Right());
}

void ColumnHeading(DrawSurface& page, const PageTable& table, int i, double top,
                   const std::string& text) {
    // Column i ends where column i + 1 would start, which holds for the last column too. A column
    // 100 units wide leaves 85 for the text.
    FittedHeading(page, ReportBoldFont, table.ColumnLeft(i) + HeadingIndent, top,
                  table.ColumnLeft(i + 1) - HeadingMargin, text);
}

void ColumnRules(DrawSurface& page, const PageTable& table, double top, double bottom) {
    VerticalLine(page, ThickLine, table.left, top, bottom);
    VerticalLine(page, ThickLine, table.titleRight, top, bottom);
    // Starts at 2 because column 1's left rule is titleRight, already drawn thick. With titleRight
    // at 200 and three columns of 100, thin rules stand at 300 and 400.
    for (int i = 2; i <= table.columns; ++i) {
        VerticalLine(page, ThinLine, table.ColumnLeft(i), top, bottom);
    }
    VerticalLine(page, ThickLine, table.Right(), top, bottom);
}

}  // namespace brookpass
