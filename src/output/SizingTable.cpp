#include "output/SizingTable.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/NumberText.h"
#include "model/Solution.h"
#include "output/CsvText.h"

namespace brookpass {
namespace {

constexpr std::size_t ColumnCount = SizingColumnCount;

// The failed criterion and where: "headwater at Q 4.500".
std::string FailureText(const SizingCandidate& c) {
    if (c.passes()) {
        return "pass";
    }
    std::string text =
        std::string("fail: ") + SizingCheckText(c.check) + " at Q " + ThreeDecimals(c.failedQ);
    if (!c.failure.empty()) {
        text += " (" + c.failure + ")";
    }
    return text;
}

std::string CsvRow(const SizingCandidate& c, const char* result) {
    // A candidate not solved at the largest discharge has no values there:
    // its fields stay empty rather than show a number never computed.
    const bool solved = c.largestSolved;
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

const SizingCells& SizingHeadings() {
    static const SizingCells headings = {"Size",        "Barrels",      "Area (m2)",
                                         "HW El. (m)",  "HW/D",         "Control",
                                         "V out (m/s)", "Road Q (cms)", "Result"};
    return headings;
}

SizingCells SizingRowCells(const SizingCandidate& c) {
    const bool solved = c.largestSolved;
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
    return column == 0 || column == 5 || column == ColumnCount - 1;
}

std::string CandidateName(const SizingCandidate& candidate) {
    return candidate.size.label + ", " + std::to_string(candidate.barrels) +
           (candidate.barrels == 1 ? " barrel" : " barrels");
}

std::string SizingCsv(const SizingResult& result) {
    std::string text =
        "label,barrels,area,hw_el,hw_over_d,control,outlet_velocity,road_q,result,failed,"
        "failed_q\n";
    for (const SizingCandidate& c : result.candidates) {
        text += CsvRow(c, c.passes() ? "pass" : "fail");
    }
    if (result.recommended) {
        text += CsvRow(result.candidates[*result.recommended], "recommended");
    }
    return text;
}

std::string SizingText(const SizingResult& result) {
    std::vector<SizingCells> rows;
    rows.push_back(SizingHeadings());
    for (const SizingCandidate& c : result.candidates) {
        rows.push_back(SizingRowCells(c));
    }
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
                cell.insert(0, widths[i] - cell.size(), ' ');
            }
            line += (i == 0 ? "" : "  ") + cell;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    text += result.recommended
                ? "\nRecommended: " + CandidateName(result.candidates[*result.recommended]) + "\n"
                : std::string("\nNo size passes.\n");
    return text;
}

}  // namespace brookpass
