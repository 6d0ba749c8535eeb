#include "output/ResultsCsv.h"

#include <charconv>

namespace brookpass {

std::string FullPrecisionText(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// The columns of the results table come first, named as brookpass-calc
// names them, then the profile point: its distance from the outlet, depth
// and velocity.
std::string ResultsCsvText(const Project& p, const RunResults& r) {
    std::string text =
        "q,tw_head_el,hw_el,freeboard,head_loss,vel_us,vel_ds,normal_depth,critical_depth,"
        "flow_desc,x,y,v\n";
    for (int q = 1; q <= p.NumQ; ++q) {
        const int points = static_cast<int>(r.ResProfCount[q]);
        std::string results;
        for (double value :
             {p.Discharge[q], p.TWHeadEl[q], r.ResHWEl[q], r.ResFreeboard[q], r.ResHeadLoss[q],
              r.ResProfV[points][q], r.ResProfV[1][q], r.ResNormDepth[q], r.ResCritDepth[q]}) {
            results += FullPrecisionText(value) + ",";
        }
        results += CsvField(r.ResFlowDesc[q]);
        for (int j = 1; j <= points; ++j) {
            text += results;
            for (double value : {r.ProfX[j], r.ResProfY[j][q], r.ResProfV[j][q]}) {
                text += "," + FullPrecisionText(value);
            }
            text += "\n";
        }
    }
    return text;
}

}  // namespace brookpass
