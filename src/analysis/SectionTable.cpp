#include "analysis/SectionTable.h"

#include <cmath>

#include "hydraulics/Section.h"

namespace brookpass {
namespace {

// Depth step of the table: finer for low culverts, about a 25th of the rise
// for high ones; the rise and the step in the same unit, whichever it is.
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

bool ComputeXSTable(const Culvert& culvert, XSTable& table, UnitSystem shownIn) {
    XSTable rows;
    const double rise = culvert.Rise;
    const double shownStep = XSStepFor(FromSI(rise, UnitKind::DepthWidth, shownIn));
    rows.XSStep = ToSI(shownStep, UnitKind::DepthWidth, shownIn);
    int i = 1;
    // The step rule gives at most 26 rows; the bound only guards the arrays.
    for (; i < XSMaxRows; ++i) {
        // Each depth from its whole number of shown steps, so that no
        // rounding of the step adds up down the table.
        double y = ToSI((i - 1) * shownStep, UnitKind::DepthWidth, shownIn);
        if (y >= rise) {
            break;
        }
        rows.XSDepth[i] = y;  // the depth asked for, whatever the section clamps it to
        const SectionProps s = SectionAt(culvert, y);
        rows.XSArea[i] = s.SecArea;
        rows.XSPerim[i] = s.SecPerim;
        rows.XSTopWidth[i] = s.SecTopWidth;
    }
    rows.XSCount = static_cast<Int16>(i);
    double full = rise;
    const SectionProps s = SectionAt(culvert, full);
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

}  // namespace brookpass
