/*
 * Builds the table of a run's summary, with a column for each discharge, and gives it as a grid of
 * texts, clipboard text, HTML or a printed report. Constant tables pair a row's title with a
 * function that reads its text from one DischargeSummary. GridRows picks the tables a run needs,
 * SummaryGridTexts converts the SI numbers and fills the cells, and the other writers take their
 * cells from that grid. The warnings come separately, from RunWarnings on the summary as passed
 * in, and follow the grid.
 */
#include "output/Summary.h"

#include <algorithm>
#include <cmath>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/ShownUnits.h"

namespace brookpass {
namespace {

constexpr int LengthDecimals = 3;  // m and m/s, as in the results grid
constexpr int RatioDecimals = 2;   // HW/D and the Froude number

// Sample text and factors that size the grid columns, as in the results grid.
constexpr const char* ValueSample = "000.000";
constexpr double TitleFactor = 1.2;
constexpr double ValueFactor = 1.3;
constexpr double TextFactor = 1.1;

std::string Number(double value, int decimals) {
    // An infinite value or one that is not a number becomes an empty text, so the rows below need
    // no check of their own.
    return std::isfinite(value) ? PatternText(value, decimals) : std::string();
}

std::string OptionalNumber(const std::optional<double>& value, int decimals) {
    return value ? Number(*value, decimals) : std::string();
}

// A difference with its sign either way: "+0.468", "-0.120"; "0.000" when it
// rounds to nothing.
std::string SignedNumber(const std::optional<double>& value, int decimals) {
    const std::string text = OptionalNumber(value, decimals);
    // The test is on the rounded text, not on the number: 0.468 gives "+0.468", but 0.0004 gives
    // "0.000" and gets no plus. A negative value has its minus from the number's text already.
    return value && *value > 0 && text != PatternText(0, decimals) ? "+" + text : text;
}

// A row of the summary: its title and the text of one discharge's value.
struct SummaryRow {
    const char* title;
    // A plain function pointer, to which the lambdas below convert because they capture nothing. A
    // row can therefore read only the discharge it is handed, whose numbers must already be in the
    // units shown.
    std::string (*text)(const DischargeSummary&);
};

// These rows are in the grid of every run. The decimals are chosen row by row: three for depths,
// velocities and the freeboard, two for HW/D and the Froude number.
const SummaryRow SummaryRows[] = {
    {msg::SumRowFlowDesc, [](const DischargeSummary& s) { return s.flowDesc; }},
    {msg::SumRowControl,
     [](const DischargeSummary& s) { return std::string(ControlText(s.control)); }},
    {msg::SumRowHwDepth,
     [](const DischargeSummary& s) { return Number(s.hwDepth, LengthDecimals); }},
    {msg::SumRowHwOverD,
     [](const DischargeSummary& s) { return Number(s.hwOverD, RatioDecimals); }},
    {msg::SumRowOutletDepth,
     [](const DischargeSummary& s) { return Number(s.outletDepth, LengthDecimals); }},
    {msg::SumRowOutletVelocity,
     [](const DischargeSummary& s) { return Number(s.outletVelocity, LengthDecimals); }},
    {msg::SumRowOutletFroude,
     [](const DischargeSummary& s) {
         // A missing Froude number has a text of its own here, not the blank that OptionalNumber
         // would give.
         return s.outletFroude ? Number(*s.outletFroude, RatioDecimals)
                               : std::string(msg::FroudeFull);
     }},
    {msg::SumRowFreeboard,
     [](const DischargeSummary& s) { return Number(s.freeboard, LengthDecimals); }},
};

// One discharge may lack these values while another has them; its cells are then blank.
const SummaryRow InletCheckRows[] = {
    {msg::SumRowInletCheckHW,
     [](const DischargeSummary& s) { return OptionalNumber(s.inletCheckHWEl, LengthDecimals); }},
    {msg::SumRowInletCheckDiff,
     [](const DischargeSummary& s) { return SignedNumber(s.inletCheckDiff, LengthDecimals); }},
};

// The method's headwater and its inlet rating's, before the inlet check's
// rows; the governing one of the three after them.
const SummaryRow HeadwaterRows[] = {
    {msg::SumRowProfileHW,
     [](const DischargeSummary& s) { return Number(s.governing.profileHWEl, LengthDecimals); }},
    {msg::SumRowInletRatingHW,
     [](const DischargeSummary& s) { return Number(s.governing.inletRatingHWEl, LengthDecimals); }},
};

// The HW/D and freeboard here belong to the governing headwater. They are fields apart from the
// `hwOverD` and `freeboard` that the main rows show, so the two pairs can differ.
const SummaryRow GoverningRows[] = {
    {msg::SumRowGoverningHW,
     [](const DischargeSummary& s) { return Number(s.governing.hwEl, LengthDecimals); }},
    {msg::SumRowGoverning,
     [](const DischargeSummary& s) {
         return std::string(HeadwaterSourceText(s.governing.source));
     }},
    {msg::SumRowGoverningHwOverD,
     [](const DischargeSummary& s) { return Number(s.governingHwOverD, RatioDecimals); }},
    {msg::SumRowGoverningFreeboard,
     [](const DischargeSummary& s) { return Number(s.governingFreeboard, LengthDecimals); }},
};

// Only where the tailwater is calculated as normal flow in the channel.
const SummaryRow TailwaterRows[] = {
    {msg::SumRowTwHead,
     [](const DischargeSummary& s) { return Number(s.twHeadEl, LengthDecimals); }},
    {msg::SumRowTwLevel,
     [](const DischargeSummary& s) { return Number(s.twLevelEl, LengthDecimals); }},
    {msg::SumRowChannelVelocity,
     [](const DischargeSummary& s) { return OptionalNumber(s.channelVelocity, LengthDecimals); }},
};

// Only at a crossing: more than one barrel, or a road.
const SummaryRow CrossingRows[] = {
    {msg::SumRowBarrels,
     [](const DischargeSummary& s) { return std::to_string(s.crossing.barrels); }},
    {msg::SumRowBarrelQ,
     [](const DischargeSummary& s) { return Number(s.crossing.barrelQ, LengthDecimals); }},
    {msg::SumRowRoadQ,
     [](const DischargeSummary& s) { return Number(s.crossing.roadQ, LengthDecimals); }},
    {msg::SumRowRoadDepth,
     [](const DischargeSummary& s) { return Number(s.crossing.roadDepth, LengthDecimals); }},
    {msg::SumRowRoadLength,
     [](const DischargeSummary& s) { return Number(s.crossing.roadLength, LengthDecimals); }},
};

// Rows whose cells are words, set at the column's left on the printed page.
bool WordRow(const std::string& title) {
    // The printed page has only the grid's texts to tell a row by, so the title compared is the
    // one LabelInUnits returned. A new row of words needs its title added here, and matches only
    // while that title reads the same in both unit systems.
    return title == msg::SumRowFlowDesc || title == msg::SumRowControl ||
           title == msg::SumRowGoverning;
}

// The rows of the grid below the discharges: the inlet check's only where a
// discharge has it, so that a project without an inlet configuration shows
// what it always did.
std::vector<const SummaryRow*> GridRows(const std::vector<DischargeSummary>& summary) {
    // The pointers lead into the constant tables above, which last as long as the program. The
    // order in which the blocks are added is the order on the screen, the clipboard and paper.
    std::vector<const SummaryRow*> rows;
    // One discharge is enough to bring a block in for the whole grid, since all columns share the
    // same rows. With no optional block, as for an empty summary, 14 rows remain; with all three
    // there are 24.
    if (std::any_of(summary.begin(), summary.end(), [](const DischargeSummary& s) {
            return s.crossing.barrels > 1 || s.crossing.road;
        })) {
        for (const SummaryRow& row : CrossingRows) {
            rows.push_back(&row);
        }
    }
    for (const SummaryRow& row : SummaryRows) {
        rows.push_back(&row);
    }
    for (const SummaryRow& row : HeadwaterRows) {
        rows.push_back(&row);
    }
    if (std::any_of(summary.begin(), summary.end(),
                    [](const DischargeSummary& s) { return s.inletCheckHWEl.has_value(); })) {
        for (const SummaryRow& row : InletCheckRows) {
            rows.push_back(&row);
        }
    }
    for (const SummaryRow& row : GoverningRows) {
        rows.push_back(&row);
    }
    // The channel velocity is the marker for the whole block, because the two tailwater levels are
    // plain numbers that cannot be absent.
    if (std::any_of(summary.begin(), summary.end(),
                    [](const DischargeSummary& s) { return s.channelVelocity.has_value(); })) {
        for (const SummaryRow& row : TailwaterRows) {
            rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace

TextTable SummaryGridTexts(const std::vector<DischargeSummary>& siSummary, UnitSystem units) {
    // `summary` below refers into this object or, for SI, to the caller's own vector, so `shown`
    // has to stay in scope until the grid is filled.
    const Shown shown(siSummary, units);
    const std::vector<DischargeSummary>& summary = *shown;
    const int numQ = static_cast<int>(summary.size());
    const std::vector<const SummaryRow*> rows = GridRows(summary);
    const int rowCount = static_cast<int>(rows.size());
    // Row 0 holds the discharges and column 0 the titles, so the grid's indices run one ahead of
    // those of `rows` and `summary`. Three discharges and 14 rows make a grid of 15 by 4.
    TextTable grid(rowCount + 1, numQ + 1);
    grid.At(0, 0) = LabelInUnits(msg::SumRowQ, units);
    for (int row = 1; row <= rowCount; ++row) {
        grid.At(row, 0) = LabelInUnits(rows[row - 1]->title, units);
    }
    for (int q = 1; q <= numQ; ++q) {
        const DischargeSummary& s = summary[static_cast<std::size_t>(q - 1)];
        grid.At(0, q) = PlainNumberText(s.q);
        for (int row = 1; row <= rowCount; ++row) {
            grid.At(row, q) = rows[row - 1]->text(s);
        }
    }
    return grid;
}

std::vector<int> SummaryGridColumnWidths(const TextTable& grid, const TextWidthFn& textWidth) {
    double titleWidth = 0;
    double cellWidth = 0;
    for (int row = 0; row < grid.rows; ++row) {
        titleWidth = std::max(titleWidth, textWidth(grid.At(row, 0)));
        // Row 0 is measured here too, as the discharges stand in the same columns as the values.
        for (int col = 1; col < grid.cols; ++col) {
            cellWidth = std::max(cellWidth, textWidth(grid.At(row, col)));
        }
    }
    const int valueWidth = RoundHalfEven(textWidth(ValueSample));
    // The sample sets a least width. If it measures 50 and the widest cell 40, 1.3 x 50 = 65
    // exceeds 1.1 x 40 = 44 and the columns are 65 wide; a cell of 80 would make them 88. One
    // width serves all the discharges.
    const int dataWidth = RoundHalfEven(std::max(ValueFactor * valueWidth, TextFactor * cellWidth));
    std::vector<int> widths(static_cast<std::size_t>(grid.cols), dataWidth);
    // The grid must have its title column, or this would write outside the vector;
    // SummaryGridTexts makes one even without discharges.
    widths[0] = RoundHalfEven(TitleFactor * titleWidth);
    return widths;
}

std::string SummaryClipboardText(const std::vector<DischargeSummary>& summary, UnitSystem units) {
    std::string text;
    const TextTable grid = SummaryGridTexts(summary, units);
    for (int row = 0; row < grid.rows; ++row) {
        // The carriage return goes before a row, not after it, so the last row is still open when
        // the loop ends; the first of the two returns below closes it.
        if (row > 0) {
            text += '\r';
        }
        for (int col = 0; col < grid.cols; ++col) {
            text += grid.At(row, col) + '\t';
        }
    }
    text += "\r\r";  // the empty line between the grid and the warnings
    text += std::string(msg::WarningsLabelText) + '\t';
    std::vector<std::string> warnings = RunWarnings(summary);
    // With no warnings the list gets one line that says so, and the label is not left standing
    // alone.
    if (warnings.empty()) {
        warnings.push_back(msg::NoWarnings);
    }
    for (const std::string& warning : warnings) {
        text += '\r' + warning + '\t';
    }
    return text + '\r';
}

namespace {

// A text as HTML shows it: the three characters markup claims escaped.
std::string HtmlText(const std::string& text) {
    // Meant for text between tags, its one use here. A double quote passes unchanged, so a value
    // inside a quoted attribute would need more than this.
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

}  // namespace

std::string SummaryClipboardHtml(const std::vector<DischargeSummary>& summary, UnitSystem units) {
    const TextTable grid = SummaryGridTexts(summary, units);
    std::string html = "<html><body>\n<table border=\"1\">\n";
    for (int row = 0; row < grid.rows; ++row) {
        html += "<tr>";
        for (int col = 0; col < grid.cols; ++col) {
            // The first row and the first column are both headings, and the corner cell belongs to
            // either.
            const char* tag = row == 0 || col == 0 ? "th" : "td";
            html += std::string("<") + tag + ">" + HtmlText(grid.At(row, col)) + "</" + tag + ">";
        }
        html += "</tr>\n";
    }
    html += "</table>\n<br>\n<table border=\"1\">\n<tr><th>" + HtmlText(msg::WarningsLabelText) +
            "</th></tr>\n";
    std::vector<std::string> warnings = RunWarnings(summary);
    if (warnings.empty()) {
        warnings.push_back(msg::NoWarnings);
    }
    for (const std::string& warning : warnings) {
        html += "<tr><td>" + HtmlText(warning) + "</td></tr>\n";
    }
    html += "</table>\n</body></html>\n";
    return html;
}

void PrintSummaryReport(PrintDevice& printer, const Project& p,
                        const std::vector<DischargeSummary>& summary, const std::string& date,
                        UnitSystem units) {
    // The grid as on the results page: a title column 225 wide, then a
    // column 140 wide for each discharge; rows of 20 units a line of text.
    constexpr double LineHeight = 20, RowGap = 5, PageBottom = 970, TextRight = 950;
    const int n = static_cast<int>(summary.size());
    const PageTable table{40, 265, 140, n};
    const TextTable grid = SummaryGridTexts(summary, units);
    // A pointer and not a reference, because the warnings may run on to a new page and must then
    // be drawn there.
    DrawSurface* page = &printer.BeginPage(1000);
    ReportHeader(*page, p, date, msg::PrintHeaderTitle, msg::SumPageTitle);

    constexpr double HeaderTop = 100, FirstRowTop = 130;
    TableRule(*page, table, ThickLine, HeaderTop);
    // Each discharge as the project shows it, every digit it was entered with.
    const Shown shown(p, units);
    // The headings come from the project and the cells from the summary, so `Discharge[i]`,
    // counted from 1 here, must be the same discharge as `summary[i - 1]`.
    for (int i = 1; i <= n; ++i) {
        ColumnHeading(*page, table, i, 105, DischargeHeading(shown->Discharge[i], units));
    }
    TableRule(*page, table, ThickLine, 125);
    page->SetFont(ReportFont);
    double top = FirstRowTop;
    const int rowCount = grid.rows - 1;
    // Row 0 of the grid is not printed, since the headings drawn above take its place.
    for (int row = 1; row <= rowCount; ++row) {
        page->Text(50, top, grid.At(row, 0));
        // Starting at one keeps a row's height even if its cells are blank.
        std::size_t lines = 1;
        for (int i = 1; i <= n; ++i) {
            // Words in the column's width; numbers as on the results page.
            const bool words = WordRow(grid.At(row, 0));
            // Words start 10 units inside the column and wrap at 125, which leaves 5 units before
            // the next column.
            const double left = table.ColumnLeft(i) + (words ? 10 : 35);
            const std::vector<std::string> cell =
                WrapText(*page, grid.At(row, i), table.columnWidth - 15);
            for (std::size_t k = 0; k < cell.size(); ++k) {
                page->Text(left, top + LineHeight * static_cast<double>(k), cell[k]);
            }
            lines = std::max(lines, cell.size());
        }
        // The cell with the most lines sets the height, so the rule has to wait until the whole
        // row is drawn. A first row at 130 with a two-line cell is ruled at 170 and the next
        // starts at 175; with single lines these are 150 and 155.
        const double under = top + LineHeight * static_cast<double>(lines);
        TableRule(*page, table, row == rowCount ? ThickLine : ThinLine, under);
        top = under + RowGap;
    }
    // Takes back the gap added after the last row, so that the vertical rules end on the thick
    // line and not below it.
    const double bottom = top - RowGap;
    ColumnRules(*page, table, HeaderTop, bottom);

    page->SetFont(ReportBoldFont);
    top = bottom + 50;
    page->Text(50, top, msg::SumWarningsTitle);
    page->SetFont(ReportFont);
    top += 25;
    std::vector<std::string> warnings = RunWarnings(summary);
    if (warnings.empty()) {
        warnings.push_back(msg::NoWarnings);
    }
    for (const std::string& warning : warnings) {
        for (const std::string& line : WrapText(*page, warning, TextRight - 50)) {
            // Tested for each line, so a long warning can continue on the next page. After 24 rows
            // of one line the grid ends at 725 and the warnings start at 800: seven of one line
            // each fit, the last at 950, and an eighth at 975 goes to a new page.
            if (top + LineHeight > PageBottom) {
                printer.EndPage();
                page = &printer.BeginPage(1000);
                ReportHeader(*page, p, date, msg::PrintHeaderTitle, msg::SumPageTitle);
                page->SetFont(ReportFont);
                top = FirstRowTop;
            }
            page->Text(50, top, line);
            top += LineHeight;
        }
        top += RowGap;
    }
    // Closes the page still open, which is the first one or the last begun for the warnings.
    printer.EndPage();
}

}  // namespace brookpass
