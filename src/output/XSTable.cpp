#include "output/XSTable.h"

#include <cmath>

#include "hydraulics/Section.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

// Depth step of the table: finer for low culverts, about a 25th of the rise
// for high ones.
double XSStepFor(double rise) {
    if (rise < 2.001)
        return 0.1;
    if (rise < 4.001)
        return 0.2;
    if (rise < 6.001)
        return 0.25;
    return std::floor(10 * rise / 25) / 10 + 0.1;
}

}  // namespace

bool ComputeXSTable(const Project& project, XSTable& table) {
    XSTable rows;
    const double rise = project.Rise;
    rows.XSStep = XSStepFor(rise);
    int i = 1;
    // The step rule gives at most 26 rows; the bound only guards the arrays.
    for (; i < XSMaxRows; ++i) {
        double y = (i - 1) * rows.XSStep;
        if (y >= rise) {
            break;
        }
        rows.XSDepth[i] = y;  // the depth asked for, whatever the section clamps it to
        const SectionProps s = SectionAt(project, y);
        rows.XSArea[i] = s.SecArea;
        rows.XSPerim[i] = s.SecPerim;
        rows.XSTopWidth[i] = s.SecTopWidth;
    }
    rows.XSCount = static_cast<Int16>(i);
    double full = rise;
    const SectionProps s = SectionAt(project, full);
    rows.XSDepth[i] = rise;
    rows.XSArea[i] = s.SecArea;
    rows.XSPerim[i] = s.SecPerim;
    rows.XSTopWidth[i] = s.SecTopWidth;
    for (int k = 1; k <= rows.XSCount; ++k) {
        if (!std::isfinite(rows.XSDepth[k]) || !std::isfinite(rows.XSArea[k]) ||
            !std::isfinite(rows.XSPerim[k]) || !std::isfinite(rows.XSTopWidth[k])) {
            return false;
        }
    }
    table = rows;
    return true;
}

std::string XSCaption(const Project& p) {
    const auto sized = [&](const char* kind) {
        return msg::XSCaptionSized(ThreeDecimals(p.Rise), ThreeDecimals(p.Span), kind);
    };
    switch (p.ShapeCode) {
        case ShapeRound:
            return msg::XSCaptionRound(PaddedNumberText(p.Rise));
        case ShapeEllipse:
            return sized(msg::XSKindEllipse);
        case ShapeArch:
            return sized(msg::XSKindArch);
        case ShapeBox:
            return sized(msg::XSKindBox);
        default:
            return msg::XSCaptionUser;
    }
}

std::vector<std::array<std::string, 5>> FillXSGrid(XSTable& t) {
    std::vector<std::array<std::string, 5>> grid;
    grid.push_back({msg::XSHeadDepth, msg::XSHeadArea, msg::XSHeadPerim, msg::XSHeadRadius,
                    msg::XSHeadTopWidth});
    t.XSDepth[1] = t.XSArea[1] = t.XSPerim[1] = t.XSTopWidth[1] = 0;
    for (int i = 1; i <= t.XSCount; ++i) {
        const double radius = t.XSPerim[i] == 0 ? 0 : t.XSArea[i] / t.XSPerim[i];
        grid.push_back({ThreeDecimals(t.XSDepth[i]), ThreeDecimals(t.XSArea[i]),
                        ThreeDecimals(t.XSPerim[i]), ThreeDecimals(radius),
                        ThreeDecimals(t.XSTopWidth[i])});
    }
    return grid;
}

}  // namespace brookpass
