// Mild slopes: subcritical flow controlled from downstream. The profile is
// computed from the outlet depth that the tailwater sets, upstream.
#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Friction.h"

namespace brookpass {

void CulvertEngine::MildSlopeProfile() {
    const double q = Q();
    const double length = project_.CulvLength;
    const double rise = project_.Rise;
    const double yn = results_.NormDepth;
    const double yc = results_.CritDepth;
    const double s0 = results_.CulvSlope;

    // The outlet cannot hold a depth below critical.
    OutletDepth = OutletDepthFromTailwater();
    if (OutletDepth < yc) {
        OutletDepth = yc;
    }
    SubM.fill(0);
    bool fullUpstream = false;
    if (OutletDepth >= rise) {
        // Submerged outlet: going upstream the pressure head above the soffit
        // falls by the bed slope less the full-barrel friction slope per metre.
        const double sfFull = FrictionSlope(project_, rise, q, ManningSfExponentSubmerged);
        FullLength = s0 > sfFull ? (OutletDepth - rise) / (s0 - sfFull) : length + 1;
        if (FullLength >= length || yn >= 0.99 * rise) {
            FullFlow();
            return;
        }
        SubX[1] = 0;
        SubY[1] = rise;
        SubX[2] = FullLength;
        SubY[2] = rise;
        StepProfile(FullLength, rise, 1.01 * yn, 17);
        CopySteps(SubX, SubY, SubM, 3, 17);
        SubY[20] = yn;
        if (SubX[19] < length) {
            SubX[20] = length;
            results_.FlowDesc = "Full - M1 - Normal";
        } else {
            SubX[20] = SubX[19] + 0.1;
            results_.FlowDesc = "Full - M1";
        }
    } else if (OutletDepth > 1.01 * yn) {
        SubX[1] = 0;
        SubY[1] = OutletDepth;
        StepProfile(0, OutletDepth, 1.01 * yn, 18);
        CopySteps(SubX, SubY, SubM, 2, 18);
        SubY[20] = yn;
        if (SubX[19] < length) {
            SubX[20] = length;
            results_.FlowDesc = "M1 - Normal";
        } else {
            SubX[20] = SubX[19] + 0.1;
            results_.FlowDesc = "M1";
        }
    } else if (OutletDepth >= 0.99 * yn) {
        for (int i = 1; i <= 20; ++i) {
            SubX[i] = (i - 1) / 19.0 * length;
            SubY[i] = yn;
        }
        results_.FlowDesc = "Normal";
    } else {
        SubX[1] = 0;
        SubY[1] = OutletDepth;
        StepProfile(0, OutletDepth, 0.99 * yn, 18);
        CopySteps(SubX, SubY, SubM, 2, 18);
        if (SubX[19] < length && yn >= 0.99 * rise) {
            SubX[20] = length;
            SubY[20] = rise;
            results_.FlowDesc = "M2 - Full";
            fullUpstream = true;
        } else if (SubX[19] < length) {
            SubX[20] = length;
            SubY[20] = yn;
            results_.FlowDesc = "M2 - Normal";
        } else {
            SubX[20] = SubX[19] + 0.1;
            SubY[20] = yn;
            results_.FlowDesc = "M2";
        }
    }
    RequireFinite(SubX, SubY);
    if (failure_ != nullptr) {
        return;
    }
    StationsFromSub();

    if (fullUpstream) {
        // Drawdown near the outlet, full barrel upstream: the full part adds
        // its friction less its fall.
        const double sfFull = FrictionSlope(project_, rise, q);
        const double vFull = q / Area(rise);
        results_.HWEl = project_.UsInvertEl + (length - SubX[19]) * (sfFull - s0) + rise +
                        (1 + project_.EntLossCoeff) * vFull * vFull / 2 / GravAccel;
    } else {
        InletHeadwater();
    }
    VelocitiesAtStations();
}

}  // namespace brookpass
