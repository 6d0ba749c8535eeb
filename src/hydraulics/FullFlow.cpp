// Headwaters that follow no free-surface profile: the barrel running full,
// and the entrance itself limiting the flow on a steep slope.
#include <algorithm>
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Friction.h"

namespace brookpass {

// Pipe flow from outlet to inlet: tailwater head plus exit, entrance and
// friction losses, each a multiple of the full-barrel velocity head.
void CulvertEngine::FullFlow() {
    const double q = Q();
    const double length = project_.CulvLength;
    results_.FlowDesc = "Full Flow";
    double rise = project_.Rise;
    const SectionProps full = SectionAt(project_, rise);
    const double v = q / full.SecArea;
    const double r = full.SecArea / full.SecPerim;
    double friction;
    if (project_.CulvRoughType == RoughManning) {
        const double n = project_.CulvRough;
        friction = 2 * GravAccel * n * n * length / std::pow(r, ManningSfExponentFullFlow);
    } else {
        const double c = ChezyFactor(project_.CulvRoughType, project_.CulvRough, r);
        friction = 2 * length / (r * c * c);
    }
    const double k = project_.ExitLossCoeff + project_.EntLossCoeff + friction;
    // A barrel running full holds its hydraulic grade line at the outlet at
    // least at the soffit, even when the tailwater outside lies lower.
    const double outletHead = std::max(TW(), project_.DsInvertEl + project_.Rise);
    results_.HWEl = outletHead + v * v * k / (2 * GravAccel);
    ProfileStations();
    for (int i = 1; i <= results_.ProfCount; ++i) {
        results_.ProfY[i] = project_.Rise;
        results_.ProfV[i] = v;
    }
}

// Discharge coefficient of the entrance running full. Entrance losses below
// 0.04 would need the root of a negative number; the coefficient is then 1.
double CulvertEngine::OrificeCoeff() const {
    return 1 / (1 + std::pow(std::max(project_.EntLossCoeff - OrificeKeOffset, 0.0), 0.5));
}

// The entrance as a weir with the water surface at `head` above the invert:
// each horizontal strip passes 0.6 (2 g h)^0.5 per unit of area, h being the
// head over the strip's mid-height.
double CulvertEngine::InletWeirFlow(double head) const {
    const double delta = head / WeirStrips;
    double sum = 0;
    double lowerWidth = TopWidthAt(project_, 0 * delta);
    for (int k = 1; k <= WeirStrips; ++k) {
        const double upperWidth = TopWidthAt(project_, k * delta);
        sum +=
            std::pow(head - k * delta + delta / 2, 0.5) * delta * ((lowerWidth + upperWidth) / 2);
        lowerWidth = upperWidth;
    }
    return WeirCoeff * std::pow(TwiceGravAccel, 0.5) * sum;
}

void CulvertEngine::BuildInletRating() {
    const double rise = project_.Rise;
    InletRatingHead[1] = 0;
    InletRatingQ[1] = 0;
    for (int i = 2; i <= 11; ++i) {
        InletRatingHead[i] = rise * (i - 1) / 10;
        InletRatingQ[i] = InletWeirFlow(InletRatingHead[i]);
    }
    // Above the soffit the entrance runs as an orifice, the head measured
    // from the centroid of the full section.
    InletRatingHead[12] = 1.5 * rise;
    InletRatingQ[12] =
        OrificeCoeff() * Area(rise) *
        std::pow(TwiceGravAccel * (1.5 * rise - CentroidDepthAt(project_, rise)), 0.5);
}

void CulvertEngine::InletControlCheck() {
    const double q = Q();
    const double rise = project_.Rise;
    BuildInletRating();
    double head;
    if (q > InletRatingQ[12]) {
        const double root = q / (OrificeCoeff() * Area(rise)) / std::pow(TwiceGravAccel, 0.5);
        head = CentroidDepthAt(project_, rise) + root * root;
    } else {
        int i = 2;
        while (i < 12 && !(q <= InletRatingQ[i])) {
            ++i;
        }
        head = (q - InletRatingQ[i - 1]) / (InletRatingQ[i] - InletRatingQ[i - 1]) *
                   (InletRatingHead[i] - InletRatingHead[i - 1]) +
               InletRatingHead[i - 1];
    }
    const double inletHWEl = project_.UsInvertEl + head;
    const double outletHWEl = results_.HWEl;
    if (inletHWEl > outletHWEl) {
        results_.HWEl = inletHWEl;
        results_.FlowDesc += " Inlet Control";
    }
}

}  // namespace brookpass
