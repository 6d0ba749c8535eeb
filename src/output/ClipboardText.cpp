#include "output/ClipboardText.h"

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"

namespace brookpass {

std::string ResultsClipboardText(const Project& p, const RunResults& r) {
    const int n = p.NumQ;
    std::string text;
    const auto cell = [&](const std::string& value) {
        text += value;
        text += '\t';
    };
    const auto newLine = [&] { text += '\r'; };

    for (int i = 1; i <= n; ++i) {
        cell(msg::ClipDischargeHeading(TwoDecimals(p.Discharge[i])));
    }
    for (const Quantity quantity : Quantities) {
        newLine();
        cell(NamesOf(quantity).label);
        for (int i = 1; i <= n; ++i) {
            cell(ThreeDecimals(QuantityValue(p, r, quantity, i)));
        }
    }

    newLine();  // the empty line between the two tables
    newLine();
    cell(msg::ClipDischargeHeader);
    for (int i = 1; i <= n; ++i) {
        cell(OneDecimal(p.Discharge[i]));
    }
    newLine();
    cell(msg::ClipStationHeader);
    for (int i = 1; i <= n; ++i) {
        cell(msg::ClipDepthHeader);
        cell(msg::ClipVelocityHeader);
    }
    for (int j = 1; j <= r.ProfCount; ++j) {
        newLine();
        cell(ThreeDecimals(r.ProfX[j]));
        for (int i = 1; i <= n; ++i) {
            cell(ThreeDecimals(r.ResProfY[j][i]));
            cell(ThreeDecimals(r.ResProfV[j][i]));
        }
    }
    newLine();
    return text;
}

}  // namespace brookpass
