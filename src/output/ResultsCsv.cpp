#include "output/ResultsCsv.h"

#include "model/Quantity.h"
#include "output/ShownUnits.h"

namespace brookpass {

namespace {

// The unit of a quantity's column: the lengths and levels, or the velocities.
UnitKind KindOf(Quantity quantity) {
    return quantity == Quantity::VelocityUs || quantity == Quantity::VelocityDs ? UnitKind::Velocity
                                                                                : UnitKind::Length;
}

}  // namespace

std::string DischargeCsvHeader(UnitSystem units) {
    std::string header = CsvColumnName("q", UnitKind::Discharge, units);
    for (const Quantity quantity : WrittenQuantities) {
        header += "," + CsvColumnName(DescriptorOf(quantity).key, KindOf(quantity), units);
    }
    return header + ",flow_desc";
}

void WriteDischargeCsvFields(CsvWriter& csv, const Project& p, const RunResults& r, int q) {
    csv.Number(p.Discharge[q]);
    for (const Quantity quantity : WrittenQuantities) {
        csv.Number(QuantityValue(p, r, quantity, q));
    }
    csv.Text(r[q].flowDescription());
}

// Each profile point follows its discharge's results: the point's distance
// upstream of the outlet, depth and velocity. The results are written out
// for the first point and copied for the others.
std::string ResultsCsvText(const Project& siProject, const RunResults& siResults,
                           UnitSystem units) {
    const ShownRun shown(siProject, siResults, units);
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    std::string text = DischargeCsvHeader(units) + "," +
                       CsvColumnName("x", UnitKind::Length, units) + "," +
                       CsvColumnName("y", UnitKind::DepthWidth, units) + "," +
                       CsvColumnName("v", UnitKind::Velocity, units) + "\n";
    CsvWriter csv(text);
    for (int q = 1; q <= p.NumQ; ++q) {
        std::size_t resultsBegin = 0, resultsEnd = 0;
        for (int j = 1; j <= r[q].profile.count; ++j) {
            if (j == 1) {
                resultsBegin = csv.Position();
                WriteDischargeCsvFields(csv, p, r, q);
                resultsEnd = csv.Position();
            } else {
                csv.Repeat(resultsBegin, resultsEnd);
            }
            csv.Number(r[q].profile.x[j]);
            csv.Number(r[q].profile.y[j]);
            csv.Number(r[q].profile.v[j]);
            csv.EndRow();
        }
    }
    return text;
}

}  // namespace brookpass
