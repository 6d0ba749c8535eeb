#include "support/TableRows.h"

#include "output/CsvText.h"

namespace brookpass {
namespace {

const char* const Header =
    "description,shape,us_invert_el,ds_invert_el,length,roughness,roughness_kind,entrance_loss,"
    "exit_loss,rise,span,top_radius,culvert_pairs,tw_method,q1,q2,q3,q4,q5,tw1,tw2,tw3,tw4,tw5,"
    "channel_shape,channel_bed_el,channel_slope,channel_roughness,channel_roughness_kind,"
    "channel_bed_width,channel_side_slope,channel_pairs\n";

const char* const ShapeWords[] = {"", "Round", "Ellipse", "Arch", "Box", "User Defined"};
const char* const RoughKindWords[] = {"", "n", "f", "k"};
const char* const ChannelShapeWords[] = {"", "rectangular", "trapezoidal", "user defined"};

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string Pairs(int count, const RealArray<MaxPairs>& depths, const RealArray<MaxPairs>& widths) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text +=
            (i > 1 ? ";" : "") + FullPrecisionText(depths[i]) + ":" + FullPrecisionText(widths[i]);
    }
    return text;
}

}  // namespace

std::string CulvertTableHeader() {
    return Header;
}

std::string CulvertTableRow(const Project& p) {
    const bool ellipse = p.ShapeCode == ShapeEllipse;
    const bool user = p.ShapeCode == ShapeUser;
    const bool spanned = ellipse || p.ShapeCode == ShapeArch || p.ShapeCode == ShapeBox;
    const bool calculated = p.TWMethod == TWCalculated;
    std::string row = Quoted(p.ProjectDesc) + "," + ShapeWords[p.ShapeCode];
    for (double value : {p.UsInvertEl, p.DsInvertEl, p.CulvLength, p.CulvRough}) {
        row += "," + FullPrecisionText(value);
    }
    row += std::string(",") + RoughKindWords[p.CulvRoughType];
    row += "," + FullPrecisionText(p.EntLossCoeff) + "," + FullPrecisionText(p.ExitLossCoeff);
    row += "," + (user ? "" : FullPrecisionText(p.Rise));
    row += "," + (spanned ? FullPrecisionText(p.Span) : "");
    row += "," + (ellipse ? FullPrecisionText(p.TopRadius) : "");
    row += "," + (user ? Pairs(p.UserCulvCount, p.UserCulvDepth, p.UserCulvTopWidth) : "");
    row += calculated ? ",calculated" : ",specified";
    for (int i = 1; i <= MaxDischarges; ++i) {
        row += "," + (i <= p.NumQ ? FullPrecisionText(p.Discharge[i]) : "");
    }
    for (int i = 1; i <= MaxDischarges; ++i) {
        row += "," + (!calculated && i <= p.NumQ ? FullPrecisionText(p.TWHeadEl[i]) : "");
    }
    if (!calculated) {
        return row + ",,,,,,,,\n";
    }
    row += std::string(",") + ChannelShapeWords[p.ChnShape];
    row += "," + FullPrecisionText(p.ChnBedEl) + "," + FullPrecisionText(p.ChnSlope) + "," +
           FullPrecisionText(p.ChnRough);
    row += std::string(",") + RoughKindWords[p.ChnRoughType];
    row += "," + (p.ChnShape != ChnUser ? FullPrecisionText(p.ChnBedWidth) : "");
    row += "," + (p.ChnShape == ChnTrapezoidal ? FullPrecisionText(p.ChnSideSlope) : "");
    row += "," +
           (p.ChnShape == ChnUser ? Pairs(p.UserChnCount, p.UserChnDepth, p.UserChnTopWidth) : "");
    return row + "\n";
}

}  // namespace brookpass
