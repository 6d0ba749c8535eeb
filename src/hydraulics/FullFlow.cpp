// Headwaters that follow no free-surface profile: the barrel running full,
// and the entrance itself limiting the flow on a steep slope.
#include <algorithm>
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {

// Pipe flow from outlet to inlet: tailwater head plus exit, entrance and
// friction losses, each a multiple of the full-barrel velocity head.
void DischargeSolver::FullFlow() {
    const double q = flow_.q;
    const double length = culvert_.CulvLength;
    solution_.regime = FlowRegime::Full;
    double rise = culvert_.Rise;
    const SectionProps full = SectionAt(culvert_, rise);
    const double v = q / full.SecArea;
    const double r = full.SecArea / full.SecPerim;
    double friction;
    if (culvert_.CulvRoughType == RoughManning) {
        const double n = culvert_.CulvRough;
        friction = 2 * GravAccel * n * n * length / std::pow(r, ManningSfExponentFullFlow);
    } else {
        const double c = ChezyFactor(culvert_.CulvRoughType, culvert_.CulvRough, r);
        friction = 2 * length / (r * c * c);
    }
    const double k = culvert_.ExitLossCoeff + culvert_.EntLossCoeff + friction;
    // A barrel running full holds its hydraulic grade line at the outlet at
    // least at the soffit, even when the tailwater outside lies lower.
    const double outletHead = std::max(flow_.tw, culvert_.DsInvertEl + culvert_.Rise);
    solution_.hwEl = outletHead + v * v * k / (2 * GravAccel);
    ProfileStations();
    for (int i = 1; i <= solution_.profile.count; ++i) {
        solution_.profile.y[i] = culvert_.Rise;
        solution_.profile.v[i] = v;
    }
}

// Entrance losses below 0.04 would need the root of a negative number; the
// coefficient is then 1.
double OrificeCoeff(double entLossCoeff) {
    return 1 / (1 + std::pow(std::max(entLossCoeff - OrificeKeOffset, 0.0), 0.5));
}

// Each horizontal strip passes 0.6 (2 g h)^0.5 per unit of area, h being the
// head over the strip's mid-height.
double InletWeirFlow(const Culvert& culvert, double head) {
    const CulvertSection section(culvert);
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

InletRating BuildInletRating(const Culvert& culvert) {
    const double rise = culvert.Rise;
    InletRating rating;
    rating.head[1] = 0;
    rating.q[1] = 0;
    for (int i = 2; i <= WeirRatingPoints; ++i) {
        rating.head[i] = rise * (i - 1) / (WeirRatingPoints - 1);
        rating.q[i] = InletWeirFlow(culvert, rating.head[i]);
    }
    // Above the soffit the entrance runs as an orifice, the head measured
    // from the centroid of the full section.
    rating.orificeArea = OrificeCoeff(culvert.EntLossCoeff) * AreaAt(culvert, rise);
    rating.fullCentroidDepth = CentroidDepthAt(culvert, rise);
    rating.head[InletRatingPoints] = OrificeRatingHead * rise;
    rating.q[InletRatingPoints] =
        rating.orificeArea *
        std::pow(TwiceGravAccel * (OrificeRatingHead * rise - rating.fullCentroidDepth), 0.5);
    return rating;
}

InletHead InletControlHead(const InletRating& rating, double q) {
    constexpr int top = InletRatingPoints;
    InletHead inlet;
    if (q > rating.q[top]) {
        const double root = q / rating.orificeArea / std::pow(TwiceGravAccel, 0.5);
        inlet.head = rating.fullCentroidDepth + root * root;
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

double InletRatingHead(const Culvert& culvert, double q) {
    return InletControlHead(BuildInletRating(culvert), q).head;
}

PreparedBarrel::PreparedBarrel(const Culvert& culvert)
    : culvert_(culvert), rating_(BuildInletRating(culvert)) {}

double PreparedBarrel::InletRatingHead(double q) const {
    return InletControlHead(rating_, q).head;
}

// The entrance governs when it needs a higher headwater than the profile.
void DischargeSolver::InletControlCheck() {
    const InletHead inlet = rating_ != nullptr
                                ? InletControlHead(*rating_, flow_.q)
                                : InletControlHead(BuildInletRating(culvert_), flow_.q);
    if (inlet.orificeUsed && culvert_.EntLossCoeff < OrificeKeOffset) {
        solution_.fallbacks.Add(Fallback::OrificeCoeffOne);
    }
    const double inletHWEl = culvert_.UsInvertEl + inlet.head;
    const double outletHWEl = solution_.hwEl;
    if (inletHWEl > outletHWEl) {
        solution_.hwEl = inletHWEl;
        solution_.control = GoverningControl::Inlet;
    }
}

}  // namespace brookpass
