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

std::string DischargeCsvFields(const Project& p, const RunResults& r, int q) {
    std::string fields = FullPrecisionText(p.Discharge[q]);
    for (const Quantity quantity : WrittenQuantities) {
        fields += "," + FullPrecisionText(QuantityValue(p, r, quantity, q));
    }
    return fields + "," + CsvField(r[q].flowDescription());
}

// Each profile point follows its discharge's results: the point's distance
// upstream of the outlet, depth and velocity.
std::string ResultsCsvText(const Project& p, const RunResults& r) {
    std::string text = DischargeCsvHeader() + ",x,y,v\n";
    for (int q = 1; q <= p.NumQ; ++q) {
        const std::string results = DischargeCsvFields(p, r, q);
        for (int j = 1; j <= r[q].profile.count; ++j) {
            text += results;
            for (double value : {r[q].profile.x[j], r[q].profile.y[j], r[q].profile.v[j]}) {
                text += "," + FullPrecisionText(value);
            }
            text += "\n";
        }
    }
    return text;
}

}  // namespace brookpass
