/*
 * Lays out a sizing search's candidates as CSV and as aligned text, and supplies the headings and
 * cells that the clipboard and printed tables share. Callers pass the search's own SI records;
 * each row is made from a converted copy. The CSV writes its numbers at full precision, while the
 * cells round measured values to two or three decimals. The column order is a contract between the
 * headings, the row cells and SizingColumnLeft, and in the CSV between its list of keys and
 * CsvRow.
 */
#include "output/SizingTable.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/NumberText.h"
#include "model/Solution.h"
#include "output/CsvText.h"
#include "output/ShownUnits.h"

namespace brookpass {
namespace {

constexpr std::size_t ColumnCount = SizingColumnCount;

// A candidate with its numbers in the units shown; the search judged it in SI.
SizingCandidate ShownCandidate(const SizingCandidate& c, UnitSystem units) {
    // The whole record is copied, so what has no unit, such as the label, the barrels and the
    // ratio HW/D, carries over unchanged. A converted candidate must not come back through here,
    // or its numbers would be converted twice.
    SizingCandidate shown = c;
    shown.area = FromSI(c.area, UnitKind::Area, units);
    shown.hwEl = FromSI(c.hwEl, UnitKind::Elevation, units);
    shown.outletVelocity = FromSI(c.outletVelocity, UnitKind::Velocity, units);
    shown.roadQ = FromSI(c.roadQ, UnitKind::Discharge, units);
    shown.failedQ = FromSI(c.failedQ, UnitKind::Discharge, units);
    return shown;
}

// The failed criterion and where: "headwater at Q 4.500".
std::string FailureText(const SizingCandidate& c) {
    if (c.passes()) {
        return "pass";
    }
    // `failedQ` is printed as it stands, so the candidate handed in must be the converted copy.
    std::string text =
        std::string("fail: ") + SizingCheckText(c.check) + " at Q " + ThreeDecimals(c.failedQ);
    if (!c.failure.empty()) {
        text += " (" + c.failure + ")";
    }
    return text;
}

std::string CsvRow(const SizingCandidate& candidate, const char* result, UnitSystem units) {
    const SizingCandidate c = ShownCandidate(candidate, units);
    // A candidate not solved at the largest discharge has no values there:
    // its fields stay empty rather than show a number never computed.
    const bool solved = c.largestSolved;
    // A row has eleven fields whatever the outcome: three here, five for the largest discharge,
    // the result, and two for the failure. The four commas of an unsolved candidate bound five
    // empty fields and the single comma of a passing one bounds two, so the later values stay
    // under their keys.
    std::string row = CsvField(c.size.label) + "," + std::to_string(c.barrels) + "," +
                      FullPrecisionText(c.area) + ",";
    row += solved ? FullPrecisionText(c.hwEl) + "," + FullPrecisionText(c.hwOverD) + "," +
                        ControlText(c.control) + "," + FullPrecisionText(c.outletVelocity) + "," +
                        FullPrecisionText(c.roadQ)
                  : std::string(",,,,");
    row += std::string(",") + result + ",";
    if (!c.passes()) {
        row += CsvField(SizingCheckText(c.check)) + "," + FullPrecisionText(c.failedQ);
    } else {
        row += ",";
    }
    return row + "\n";
}

}  // namespace

SizingCells SizingHeadings(UnitSystem units) {
    // Written with SI units, which LabelInUnits replaces by those asked for; the shared texts stay
    // untouched and the caller gets an array of its own.
    static const SizingCells headings = {"Size",        "Barrels",      "Area (m2)",
                                         "HW El. (m)",  "HW/D",         "Control",
                                         "V out (m/s)", "Road Q (cms)", "Result"};
    SizingCells shown;
    for (std::size_t i = 0; i < ColumnCount; ++i) {
        shown[i] = LabelInUnits(headings[i], units);
    }
    return shown;
}

SizingCells SizingRowCells(const SizingCandidate& candidate, UnitSystem units) {
    const SizingCandidate c = ShownCandidate(candidate, units);
    const bool solved = c.largestSolved;
    // A cell moved here must also move in SizingHeadings, in the column numbers of
    // SizingColumnLeft and in the printed column edges. The five blanks of an unsolved candidate
    // keep its failure text in the last column.
    return {c.size.label,
            std::to_string(c.barrels),
            ThreeDecimals(c.area),
            solved ? ThreeDecimals(c.hwEl) : "",
            solved ? TwoDecimals(c.hwOverD) : "",
            solved ? ControlText(c.control) : "",
            solved ? TwoDecimals(c.outletVelocity) : "",
            solved ? ThreeDecimals(c.roadQ) : "",
            FailureText(c)};
}

bool SizingColumnLeft(std::size_t column) {
    // Column 5 is the control, a word that stands among the numbers.
    return column == 0 || column == 5 || column == ColumnCount - 1;
}

std::string CandidateName(const SizingCandidate& candidate) {
    return candidate.size.label + ", " + std::to_string(candidate.barrels) +
           (candidate.barrels == 1 ? " barrel" : " barrels");
}

std::string SizingCsv(const SizingResult& result, UnitSystem units) {
    struct Column {
        const char* key;
        UnitKind kind;
    };
    // Must follow the order in which CsvRow writes its fields. The kind decides the unit added to
    // a name: in US customary units "hw_el" becomes "hw_el_ft", while "hw_over_d", of kind None,
    // stays as it is.
    static constexpr Column Columns[] = {
        {"label", UnitKind::None},
        {"barrels", UnitKind::None},
        {"area", UnitKind::Area},
        {"hw_el", UnitKind::Elevation},
        {"hw_over_d", UnitKind::None},
        {"control", UnitKind::None},
        {"outlet_velocity", UnitKind::Velocity},
        {"road_q", UnitKind::Discharge},
        {"result", UnitKind::None},
        {"failed", UnitKind::None},
        {"failed_q", UnitKind::Discharge},
    };
    std::string text;
    for (const Column& column : Columns) {
        text += (text.empty() ? "" : ",") + CsvColumnName(column.key, column.kind, units);
    }
    text += "\n";
    for (const SizingCandidate& c : result.candidates) {
        text += CsvRow(c, c.passes() ? "pass" : "fail", units);
    }
    // The recommended candidate then has two rows, so a program that counts sizes has to leave out
    // the one marked "recommended".
    if (result.recommended) {
        text += CsvRow(result.candidates[*result.recommended], "recommended", units);
    }
    return text;
}

std::string SizingText(const SizingResult& result, UnitSystem units) {
    std::vector<SizingCells> rows;
    rows.push_back(SizingHeadings(units));
    for (const SizingCandidate& c : result.candidates) {
        rows.push_back(SizingRowCells(c, units));
    }
    // The headings are measured along with the candidates, so no cell is longer than its column
    // and the subtraction in the padding below cannot wrap around.
    std::array<std::size_t, ColumnCount> widths{};
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < ColumnCount; ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < ColumnCount; ++i) {
            std::string cell = row[i];
            // The label and the result read from the left, the numbers from the right.
            if (SizingColumnLeft(i)) {
                cell.resize(widths[i], ' ');
            } else {
                // Under the heading "Barrels", seven characters long, a "2" gets six spaces before
                // it.
                cell.insert(0, widths[i] - cell.size(), ' ');
            }
            line += (i == 0 ? "" : "  ") + cell;
        }
        // The result column is padded to its longest text, which would leave a short "pass" with
        // spaces at the line's end.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    text += result.recommended
                ? "\nRecommended: " + CandidateName(result.candidates[*result.recommended]) + "\n"
                : std::string("\nNo size passes.\n");
    return text;
}

}  // namespace brookpass
