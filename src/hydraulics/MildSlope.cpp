// Mild slopes: subcritical flow controlled from downstream. The profile is
// computed from the outlet depth that the tailwater sets, upstream.
#include "hydraulics/Constants.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {

void DischargeSolver::MildSlopeProfile() {
    const double q = flow_.q;
    const double length = culvert_.CulvLength;
    const double rise = culvert_.Rise;
    const double yn = flow_.yn;
    const double yc = flow_.yc;
    const double s0 = flow_.slope;
    constexpr int last = ProfilePoints;

    // The outlet cannot hold a depth below critical.
    double outletDepth = TailwaterOutletDepth();
    if (outletDepth < yc) {
        outletDepth = yc;
    }
    ComputedProfile sub;
    bool fullUpstream = false;
    if (outletDepth >= rise) {
        // Submerged outlet: going upstream the pressure head above the soffit
        // falls by the bed slope less the full-barrel friction slope per metre.
        const double sfFull = FrictionSlope(culvert_, rise, q, ManningSfExponentSubmerged);
        const double fullLength = s0 > sfFull ? (outletDepth - rise) / (s0 - sfFull) : length + 1;
        if (fullLength >= length || yn >= FullNormalShare * rise) {
            FullFlow();
            return;
        }
        // Points 1 and 2 bound the full part; the M1 curve fills 3 to 19.
        sub.x[1] = 0;
        sub.y[1] = rise;
        sub.x[2] = fullLength;
        sub.y[2] = rise;
        CopySteps(Steps(fullLength, rise, DepthBandAbove * yn, last - 3), sub, 3, last - 3);
        sub.y[last] = yn;
        if (sub.x[last - 1] < length) {
            sub.x[last] = length;
            solution_.regime = FlowRegime::FullM1Normal;
        } else {
            sub.x[last] = sub.x[last - 1] + BeyondBarrel;
            solution_.regime = FlowRegime::FullM1;
        }
    } else if (outletDepth > DepthBandAbove * yn) {
        sub.x[1] = 0;
        sub.y[1] = outletDepth;
        CopySteps(Steps(0, outletDepth, DepthBandAbove * yn, last - 2), sub, 2, last - 2);
        sub.y[last] = yn;
        if (sub.x[last - 1] < length) {
            sub.x[last] = length;
            solution_.regime = FlowRegime::M1Normal;
        } else {
            sub.x[last] = sub.x[last - 1] + BeyondBarrel;
            solution_.regime = FlowRegime::M1;
        }
    } else if (outletDepth >= DepthBandBelow * yn) {
        for (int i = 1; i <= last; ++i) {
            sub.x[i] = (i - 1) / double(last - 1) * length;
            sub.y[i] = yn;
        }
        solution_.regime = FlowRegime::Normal;
    } else {
        sub.x[1] = 0;
        sub.y[1] = outletDepth;
        CopySteps(Steps(0, outletDepth, DepthBandBelow * yn, last - 2), sub, 2, last - 2);
        if (sub.x[last - 1] < length && yn >= FullNormalShare * rise) {
            sub.x[last] = length;
            sub.y[last] = rise;
            solution_.regime = FlowRegime::M2Full;
            fullUpstream = true;
        } else if (sub.x[last - 1] < length) {
            sub.x[last] = length;
            sub.y[last] = yn;
            solution_.regime = FlowRegime::M2Normal;
        } else {
            sub.x[last] = sub.x[last - 1] + BeyondBarrel;
            sub.y[last] = yn;
            solution_.regime = FlowRegime::M2;
        }
    }
    if (!RequireFinite(sub)) {
        return;
    }
    StationsFromSub(sub);

    if (fullUpstream) {
        // Drawdown near the outlet, full barrel upstream: the full part adds
        // its friction less its fall.
        const double sfFull = FrictionSlope(culvert_, rise, q);
        const double vFull = q / Area(rise);
        solution_.hwEl = culvert_.UsInvertEl + (length - sub.x[last - 1]) * (sfFull - s0) + rise +
                         (1 + culvert_.EntLossCoeff) * vFull * vFull / 2 / GravAccel;
    } else {
        InletHeadwater();
    }
    VelocitiesAtStations();
}

}  // namespace brookpass
