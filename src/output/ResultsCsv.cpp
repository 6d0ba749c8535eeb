#include "output/ResultsCsv.h"

#include "model/Quantity.h"

namespace brookpass {

std::string DischargeCsvHeader() {
    std::string header = "q";
    for (const Quantity quantity : WrittenQuantities) {
        header += std::string(",") + DescriptorOf(quantity).key;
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
std::string ResultsCsvText(const Project& p, const RunResults& r) {
    std::string text = DischargeCsvHeader() + ",x,y,v\n";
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
