// Headwaters that follow no free-surface profile: the barrel running full,
// and the entrance itself limiting the flow on a steep slope.
#include <algorithm>
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {

// Pipe flow from outlet to inlet: tailwater head plus exit, entrance and
// friction losses, each a multiple of the full-barrel velocity head.
void DischargeSolver::FullFlow() {
    const double q = flow_.q;
    const double length = project_.CulvLength;
    results_.FlowDesc = msg::FlowFull;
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
    const double outletHead = std::max(flow_.tw, project_.DsInvertEl + project_.Rise);
    results_.HWEl = outletHead + v * v * k / (2 * GravAccel);
    ProfileStations();
    for (int i = 1; i <= results_.ProfCount; ++i) {
        results_.ProfY[i] = project_.Rise;
        results_.ProfV[i] = v;
    }
}

// Entrance losses below 0.04 would need the root of a negative number; the
// coefficient is then 1.
double OrificeCoeff(double entLossCoeff) {
    return 1 / (1 + std::pow(std::max(entLossCoeff - OrificeKeOffset, 0.0), 0.5));
}

// Each horizontal strip passes 0.6 (2 g h)^0.5 per unit of area, h being the
// head over the strip's mid-height.
double InletWeirFlow(const Project& project, double head) {
    const CulvertSection section(project);
    const double delta = head / WeirStrips;
    double sum = 0;
    double lowerWidth = section.TopWidthAt(0 * delta);
    for (int k = 1; k <= WeirStrips; ++k) {
        const double upperWidth = section.TopWidthAt(k * delta);
        sum +=
            std::pow(head - k * delta + delta / 2, 0.5) * delta * ((lowerWidth + upperWidth) / 2);
        lowerWidth = upperWidth;
    }
    return WeirCoeff * std::pow(TwiceGravAccel, 0.5) * sum;
}

InletRating BuildInletRating(const Project& project) {
    const double rise = project.Rise;
    InletRating rating;
    rating.head[1] = 0;
    rating.q[1] = 0;
    for (int i = 2; i <= WeirRatingPoints; ++i) {
        rating.head[i] = rise * (i - 1) / (WeirRatingPoints - 1);
        rating.q[i] = InletWeirFlow(project, rating.head[i]);
    }
    // Above the soffit the entrance runs as an orifice, the head measured
    // from the centroid of the full section.
    rating.head[InletRatingPoints] = OrificeRatingHead * rise;
    rating.q[InletRatingPoints] =
        OrificeCoeff(project.EntLossCoeff) * AreaAt(project, rise) *
        std::pow(TwiceGravAccel * (OrificeRatingHead * rise - CentroidDepthAt(project, rise)), 0.5);
    return rating;
}

InletHead InletControlHead(const Project& project, double q) {
    const double rise = project.Rise;
    const InletRating rating = BuildInletRating(project);
    constexpr int top = InletRatingPoints;
    InletHead inlet;
    if (q > rating.q[top]) {
        const double root = q / (OrificeCoeff(project.EntLossCoeff) * AreaAt(project, rise)) /
                            std::pow(TwiceGravAccel, 0.5);
        inlet.head = CentroidDepthAt(project, rise) + root * root;
        inlet.orificeUsed = true;
        return inlet;
    }
    int i = 2;
    while (i < top && !(q <= rating.q[i])) {
        ++i;
    }
    inlet.head = (q - rating.q[i - 1]) / (rating.q[i] - rating.q[i - 1]) *
                     (rating.head[i] - rating.head[i - 1]) +
                 rating.head[i - 1];
    inlet.orificeUsed = i == top;
    return inlet;
}

// The entrance governs when it needs a higher headwater than the profile.
void DischargeSolver::InletControlCheck() {
    const InletHead inlet = InletControlHead(project_, flow_.q);
    if (inlet.orificeUsed && project_.EntLossCoeff < OrificeKeOffset) {
        results_.Fallbacks.Add(Fallback::OrificeCoeffOne);
    }
    const double inletHWEl = project_.UsInvertEl + inlet.head;
    const double outletHWEl = results_.HWEl;
    if (inletHWEl > outletHWEl) {
        results_.HWEl = inletHWEl;
        results_.FlowDesc += msg::FlowInletControl;
    }
}

}  // namespace brookpass
