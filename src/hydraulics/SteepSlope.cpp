// Steep slopes: flow enters at critical depth and accelerates towards normal
// depth (S2); a tailwater with enough momentum drives a hydraulic jump into
// the barrel, subcritical (S1) below it, or drowns the jump out.
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {

void CulvertEngine::SteepSlopeProfile() {
    const double q = Q();
    const double length = project_.CulvLength;
    const double rise = project_.Rise;
    const double yn = results_.NormDepth;
    const double yc = results_.CritDepth;
    const double s0 = results_.CulvSlope;

    // Supercritical profile from critical depth at the inlet, downstream.
    SupX[1] = length;
    SupY[1] = yc;
    SupM[1] = Momentum(yc);
    if (yc <= 1.01 * yn) {
        // The S2 curve is shorter than the step method resolves: normal depth
        // from just below the inlet to the outlet.
        const double mNormal = Momentum(yn);
        for (int i = 2; i <= 20; ++i) {
            SupX[i] = length * (20 - i) / 19;
            SupY[i] = yn;
            SupM[i] = mNormal;
        }
        results_.FlowDesc = "S2 - Normal";
    } else {
        StepProfile(length, yc, 1.01 * yn, 18);
        CopySteps(SupX, SupY, SupM, 2, 18);
        if (SupX[19] > 0) {
            SupX[20] = 0;
            SupY[20] = yn;
            SupM[20] = Momentum(yn);
            results_.FlowDesc = "S2 - Normal";
        } else {
            SupX[20] = SupX[19] + 0.1;
            SupY[20] = SupY[19];
            SupM[20] = SupM[19];
            results_.FlowDesc = "S2";
        }
    }
    RequireFinite(SupX, SupY);

    if (failure_ != nullptr) {
        return;
    }

    // On a steep slope the outlet depth is not raised to critical.
    OutletDepth = OutletDepthFromTailwater();
    double tailMomentum = 0;  // a tailwater at or below critical exerts none
    if (OutletDepth >= rise) {
        // The pressure head above the soffit acts on the full section.
        const double aFull = Area(rise);
        tailMomentum = UnitWeight * (CentroidDepthAt(project_, rise) + OutletDepth - rise) * aFull +
                       WaterDensity * q * q / aFull;
    } else if (OutletDepth > yc) {
        tailMomentum = Momentum(OutletDepth);
    }
    const ProfilePoint atOutlet = SupAt(0);
    // The weight of the water in a jump six times its height long, on the slope.
    const double weight = UnitWeight * JumpLengthRatio * (OutletDepth - atOutlet.depth) *
                          (Area(atOutlet.depth) + Area(OutletDepth)) / 2 * s0;

    if (tailMomentum < atOutlet.momentum + weight) {
        StationsFromSup();  // the jump cannot enter the barrel
    } else {
        SubcriticalFromOutlet();
        RequireFinite(SubX, SubY);
        if (failure_ != nullptr) {
            return;
        }
        if (SubX[20] >= length) {
            results_.FlowDesc = OutletDepth > rise ? "Full - S1" : "S1";
            StationsFromSub();
        } else {
            LocateJump();
            results_.FlowDesc = "S1 - Jump - S2";
            BuildJumpProfile();
        }
    }
    InletHeadwater();
    InletControlCheck();
    VelocitiesAtStations();
}

// The S1 curve from the outlet up to just above critical depth.
void CulvertEngine::SubcriticalFromOutlet() {
    const double q = Q();
    const double rise = project_.Rise;
    const double yc = results_.CritDepth;
    const double s0 = results_.CulvSlope;
    if (OutletDepth > rise) {
        const double aFull = Area(rise);
        const double vFull = q / aFull;
        const double centroidFull = CentroidDepthAt(project_, rise);
        SubX[1] = 0;
        SubY[1] = rise;
        SubM[1] =
            UnitWeight * (centroidFull + OutletDepth - rise) * aFull + WaterDensity * vFull * q;
        const double sfFull = FrictionSlope(project_, rise, q);
        FullLength = sfFull < s0 ? (OutletDepth - rise) / (s0 - sfFull) : 0;
        SubX[2] = FullLength;
        SubY[2] = rise;
        SubM[2] = UnitWeight * centroidFull * aFull + WaterDensity * q * vFull;
        StepProfile(FullLength, rise, 1.01 * yc, 18);
        CopySteps(SubX, SubY, SubM, 3, 18);
    } else {
        SubX[1] = 0;
        SubY[1] = OutletDepth;
        SubM[1] = Momentum(OutletDepth);
        StepProfile(0, OutletDepth, 1.01 * yc, 19);
        CopySteps(SubX, SubY, SubM, 2, 19);
    }
}

// Walks down the barrel from the upper end of the S1 curve, a metre at a
// time, to the first place where the subcritical momentum exceeds the
// supercritical momentum plus the weight of the jump on the slope.
void CulvertEngine::LocateJump() {
    const double s0 = results_.CulvSlope;
    JumpX = SubX[20] + JumpSearchStep;
    if (JumpX > JumpSearchMaxRounds) {
        failure_ = msg::FailJumpSearch;
        return;
    }
    double y1 = 0;
    double y2 = 0;
    for (;;) {
        JumpX -= JumpSearchStep;
        if (JumpX < 0) {
            return;  // no location: the profile stays supercritical throughout
        }
        const ProfilePoint sub = SubAt(JumpX);
        const ProfilePoint sup = SupAt(JumpX);
        y2 = sub.depth;
        y1 = sup.depth;
        const double weight =
            UnitWeight * JumpLengthRatio * (y2 - y1) * (Area(y1) + Area(y2)) / 2 * s0;
        JumpLength = JumpLengthRatio * (y2 - y1);
        if (sub.momentum > sup.momentum + weight) {
            break;
        }
    }
    if (JumpX - JumpLength > 0) {
        y2 = SubAt(JumpX - JumpLength).depth;  // depth at the jump's downstream end
    }
    JumpY1 = y1;
    JumpY2 = y2;
}

void CulvertEngine::BuildJumpProfile() {
    ProfileStations();
    for (int i = 1; i <= results_.ProfCount; ++i) {
        const double x = results_.ProfX[i];
        double depth;
        if (x > JumpX) {
            depth = SupAt(x).depth;
        } else if (x > JumpX - JumpLength) {
            // a straight rise of the surface through the jump
            depth = JumpY1 + (JumpY2 - JumpY1) / JumpLength * (JumpX - x);
        } else {
            depth = SubAt(x).depth;
        }
        results_.ProfY[i] = depth;
    }
}

}  // namespace brookpass
