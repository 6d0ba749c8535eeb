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
    const SectionProps full = section_.At(rise);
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
double InletWeirFlow(const CulvertSection& section, double head) {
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

double InletWeirFlow(const Culvert& culvert, double head) {
    return InletWeirFlow(CulvertSection(culvert), head);
}

InletRating BuildInletRating(const Culvert& culvert, double reach) {
    const double rise = culvert.Rise;
    const CulvertSection section(culvert);
    InletRating rating;
    rating.head[1] = 0;
    rating.q[1] = 0;
    for (int i = 2; i <= WeirRatingPoints; ++i) {
        rating.head[i] = rise * (i - 1) / (WeirRatingPoints - 1);
    }
    // A scan for a discharge up to the reach stops at or below the first
    // point that passes the reach (InletControlHead).
    rating.weirBuilt = 1;
    while (rating.weirBuilt < WeirRatingPoints && !(reach <= rating.q[rating.weirBuilt])) {
        ++rating.weirBuilt;
        rating.q[rating.weirBuilt] = InletWeirFlow(section, rating.head[rating.weirBuilt]);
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

InletHead InletControlHead(const Culvert& culvert, const InletRating& rating, double q) {
    constexpr int top = InletRatingPoints;
    InletHead inlet;
    if (q > rating.q[top]) {
        const double root = q / rating.orificeArea / std::pow(TwiceGravAccel, 0.5);
        inlet.head = rating.fullCentroidDepth + root * root;
        inlet.orificeUsed = true;
        return inlet;
    }
    // The discharges of points i - 1 and i, a weir point the rating left out
    // worked out here.
    const auto pointQ = [&](int i) {
        return i <= rating.weirBuilt || i == top ? rating.q[i]
                                                 : InletWeirFlow(culvert, rating.head[i]);
    };
    int i = 2;
    double lowQ = rating.q[1];
    double highQ = pointQ(i);
    while (i < top && !(q <= highQ)) {
        ++i;
        lowQ = highQ;
        highQ = pointQ(i);
    }
    inlet.head =
        (q - lowQ) / (highQ - lowQ) * (rating.head[i] - rating.head[i - 1]) + rating.head[i - 1];
    inlet.orificeUsed = i == top;
    return inlet;
}

double InletRatingHead(const Culvert& culvert, double q) {
    return InletControlHead(culvert, BuildInletRating(culvert), q).head;
}

PreparedBarrel::PreparedBarrel(const Culvert& culvert, double reach)
    : culvert_(culvert), rating_(BuildInletRating(culvert, reach)) {}

double PreparedBarrel::InletRatingHead(double q) const {
    return InletControlHead(culvert_, rating_, q).head;
}

// The entrance governs when it needs a higher headwater than the profile.
void DischargeSolver::InletControlCheck() {
    const InletHead inlet = rating_ != nullptr
                                ? InletControlHead(culvert_, *rating_, flow_.q)
                                : InletControlHead(culvert_, BuildInletRating(culvert_), flow_.q);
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
