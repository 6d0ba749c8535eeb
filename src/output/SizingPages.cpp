/*
 * Turns the result of a sizing search into clipboard text, an HTML table and printed pages. All
 * three take their cells from SizingHeadings and SizingRowCells, which convert the SI numbers, so
 * they show the same texts apart from the cuts made to fit the printed columns, and all end with
 * RecommendationText. On paper, PrintSizingPages carries one index over the candidates from page
 * to page, and the helpers before it place the cells and the vertical rules by one shared list of
 * column edges.
 */
#include "output/SizingPages.h"

#include <algorithm>
#include <array>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/SizingTable.h"

namespace brookpass {
namespace {

// A text as HTML shows it: the characters markup claims escaped.
std::string Escaped(const std::string& text) {
    // One pass over the source characters, so the ampersand of an escape just written is not
    // itself escaped again.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The printed columns' right edges, page units; the first starts at Left.
// The result column takes what is left of the page's width.
constexpr double Left = 40;
// A column runs from the edge before it to its own: the second from 205 to 255, of which a margin
// of 6 on either side leaves 38 for the text. The edges must rise and keep the order of
// SizingRowCells, since headings, cells and rules are placed by the same index.
constexpr std::array<double, SizingColumnCount> ColumnRight = {205, 255, 325, 410, 475,
                                                               540, 610, 695, 960};
constexpr double CellMargin = 6;
constexpr double HeadingTop = 125, RowHeight = 20, PageBottom = 970;

// A cell's text cut, with the cut mark, to what fits `width`: a cell never
// runs into its neighbour.
std::string Fitted(DrawSurface& page, const std::string& text, double width) {
    // No font is named in the measurement, so the caller sets the font the text will be drawn in
    // before it calls.
    if (page.TextWidth(text) <= width) {
        return text;
    }
    std::string cut = text;
    // The mark is counted in each trial, so that the shortened text and the mark fit together. If
    // the mark alone is too wide, the loop stops at an empty text and the mark is returned all the
    // same.
    while (!cut.empty() && page.TextWidth(cut + msg::TextCutMark) > width) {
        cut.pop_back();
    }
    return cut + msg::TextCutMark;
}

void CellsOnPage(DrawSurface& page, const SizingCells& cells, double top) {
    for (std::size_t i = 0; i < SizingColumnCount; ++i) {
        const double left = i == 0 ? Left : ColumnRight[i - 1];
        const double width = ColumnRight[i] - left - 2 * CellMargin;
        const std::string text = Fitted(page, cells[i], width);
        // A number ends at the right margin, so its start depends on its width after cutting: 10
        // units wide in the second column, it starts at 255 - 6 - 10 = 239.
        const double x = SizingColumnLeft(i) ? left + CellMargin
                                             : ColumnRight[i] - CellMargin - page.TextWidth(text);
        page.Text(x, top, text);
    }
}

void Rules(DrawSurface& page, double top, double bottom) {
    VerticalLine(page, ThickLine, Left, top, bottom);
    // The last edge is left to the thick line below, as it is the table's outer border.
    for (std::size_t i = 0; i + 1 < SizingColumnCount; ++i) {
        VerticalLine(page, ThinLine, ColumnRight[i], top, bottom);
    }
    VerticalLine(page, ThickLine, ColumnRight.back(), top, bottom);
}

}  // namespace

std::string RecommendationText(const SizingResult& result) {
    // `recommended` is an index into this result's `candidates`, so it means nothing with another
    // list or after a reordering of this one.
    return result.recommended
               ? msg::SizingRecommended + CandidateName(result.candidates[*result.recommended])
               : std::string(msg::SizingNonePasses);
}

std::string CriteriaText(const SizingCriteria& criteria, UnitSystem units) {
    std::string text = msg::SizingCriteriaAllowable +
                       ThreeDecimals(FromSI(criteria.allowableHwEl, UnitKind::Elevation, units)) +
                       " " + UnitText(UnitKind::Elevation, units);
    // A limit that is not set is left out of the line, while the allowable headwater and the
    // barrels are stated in every case. HW/D is a ratio, so it has neither conversion nor unit.
    if (criteria.maxHwOverD) {
        text += std::string("; ") + msg::SizingCriteriaHwOverD + TwoDecimals(*criteria.maxHwOverD);
    }
    if (criteria.maxVelocity) {
        text += std::string("; ") + msg::SizingCriteriaVelocity +
                TwoDecimals(FromSI(*criteria.maxVelocity, UnitKind::Velocity, units)) + " " +
                UnitText(UnitKind::Velocity, units);
    }
    text +=
        std::string("; ") + (criteria.maxBarrels == 1
                                 ? std::string(msg::SizingCriteriaBarrel)
                                 : msg::SizingCriteriaUpTo + std::to_string(criteria.maxBarrels) +
                                       msg::SizingCriteriaBarrels);
    if (criteria.noOvertopping) {
        text += std::string("; ") + msg::SizingCriteriaNoRoadFlow;
    }
    return text;
}

std::string SizingClipboardText(const SizingResult& result, UnitSystem units) {
    std::string text;
    auto line = [&text](const SizingCells& cells) {
        for (const std::string& cell : cells) {
            text += cell + '\t';
        }
        text += '\r';
    };
    line(SizingHeadings(units));
    for (const SizingCandidate& c : result.candidates) {
        line(SizingRowCells(c, units));
    }
    // The last row has already ended in a carriage return, so this one leaves an empty line before
    // the recommendation.
    return text + '\r' + RecommendationText(result) + "\t\r";
}

std::string SizingClipboardHtml(const SizingResult& result, UnitSystem units) {
    std::string html = "<table border=\"1\"><tr>";
    for (const std::string& heading : SizingHeadings(units)) {
        html += "<th>" + Escaped(heading) + "</th>";
    }
    html += "</tr>";
    for (std::size_t k = 0; k < result.candidates.size(); ++k) {
        // An empty optional is unequal to every index, so without a recommendation no row is bold.
        html += result.recommended == k ? "<tr style=\"font-weight:bold\">" : "<tr>";
        for (const std::string& cell : SizingRowCells(result.candidates[k], units)) {
            html += "<td>" + Escaped(cell) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</table><p>" + Escaped(RecommendationText(result)) + "</p>";
}

void PrintSizingPages(PrintDevice& printer, const Project& project, const SizingResult& result,
                      const SizingCriteria& criteria, const std::string& date) {
    const UnitSystem units = project.Units;
    const SizingCells headings = SizingHeadings(units);
    std::size_t next = 0;
    bool first = true;
    // At least one page: a search with no candidates still shows its criteria.
    while (first || next < result.candidates.size()) {
        DrawSurface& page = printer.BeginPage(1000);
        ReportHeader(page, project, date, msg::PrintHeaderTitle, msg::SizingPageTitle);
        page.SetFont(ReportFont);
        double top = HeadingTop;
        if (first) {
            // Cut to the table's 920 units while the regular font is still set; the headings
            // switch to bold just after.
            page.Text(Left, 100,
                      Fitted(page, CriteriaText(criteria, units), ColumnRight.back() - Left));
        }
        HorizontalLine(page, ThickLine, top - 3, Left, ColumnRight.back());
        page.SetFont(ReportBoldFont);
        for (std::size_t i = 0; i < SizingColumnCount; ++i) {
            const double left = i == 0 ? Left : ColumnRight[i - 1];
            FittedHeading(page, ReportBoldFont, left + CellMargin, top, ColumnRight[i] - CellMargin,
                          headings[i]);
        }
        top += RowHeight;
        HorizontalLine(page, ThickLine, top + 2, Left, ColumnRight.back());
        const double tableTop = HeadingTop - 3;
        top += 5;
        // Rows start at 150 and the last may start at 910, so a page takes 39 and a fortieth
        // candidate opens a second page. The 40 units held back leave room for the recommendation:
        // below a full page's rows the closing rule is at 932 and the text at 955, above the limit
        // of 970.
        while (next < result.candidates.size() && top + RowHeight <= PageBottom - 40) {
            const bool recommended = result.recommended == next;
            page.SetFont(recommended ? ReportBoldFont : ReportFont);
            CellsOnPage(page, SizingRowCells(result.candidates[next], units), top);
            top += RowHeight;
            ++next;
        }
        HorizontalLine(page, ThickLine, top + 2, Left, ColumnRight.back());
        // The vertical rules wait until the rows are drawn, as only then is it known where the
        // table ends on this page.
        Rules(page, tableTop, top + 2);
        if (next >= result.candidates.size()) {
            page.SetFont(ReportBoldFont);
            page.Text(Left, top + 25, RecommendationText(result));
        }
        printer.EndPage();
        first = false;
    }
}

}  // namespace brookpass
