// Steep slopes: flow enters at critical depth and accelerates towards normal
// depth (S2); a tailwater with enough momentum drives a hydraulic jump into
// the barrel, subcritical (S1) below it, or drowns the jump out.
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

// The weight of the water in a jump six times its height long, on the slope.
double JumpWeight(const Culvert& culvert, double slope, double y1, double y2) {
    return UnitWeight * JumpLengthRatio * (y2 - y1) * (AreaAt(culvert, y1) + AreaAt(culvert, y2)) /
           2 * slope;
}

}  // namespace

SupercriticalProfile SupercriticalFromInlet(const Culvert& culvert, const DischargeFlow& flow) {
    const double length = culvert.CulvLength;
    const double yn = flow.yn;
    const double yc = flow.yc;
    constexpr int last = ProfilePoints;
    SupercriticalProfile result;
    ComputedProfile& sup = result.points;
    sup.x[1] = length;
    sup.y[1] = yc;
    sup.momentum[1] = PointMomentum::Function;
    if (yc <= DepthBandAbove * yn) {
        // The S2 curve is shorter than the step method resolves: normal depth
        // from just below the inlet to the outlet.
        for (int i = 2; i <= last; ++i) {
            sup.x[i] = length * (last - i) / (last - 1);
            sup.y[i] = yn;
            sup.momentum[i] = PointMomentum::Function;
        }
        result.regime = FlowRegime::S2Normal;
        result.fallbacks.Add(Fallback::SteepAtNormalDepth);
        return result;
    }
    const SteppedProfile steps = StepProfile(culvert, flow.q, flow.slope, length, yc,
                                             DepthBandAbove * yn, last - 2, StepMomentum::Defer);
    if (steps.stoppedFull) {
        result.fallbacks.Add(Fallback::StepStoppedFull);
    }
    CopySteps(steps, sup, 2, last - 2);
    if (sup.x[last - 1] > 0) {
        sup.x[last] = 0;
        sup.y[last] = yn;
        sup.momentum[last] = PointMomentum::Function;
        result.regime = FlowRegime::S2Normal;
    } else {
        sup.x[last] = sup.x[last - 1] + BeyondBarrel;
        sup.y[last] = sup.y[last - 1];
        sup.m[last] = sup.m[last - 1];
        sup.momentum[last] = sup.momentum[last - 1];
        result.regime = FlowRegime::S2;
    }
    return result;
}

SubcriticalProfile SubcriticalFromOutlet(const Culvert& culvert, const DischargeFlow& flow,
                                         double outletDepth) {
    const double q = flow.q;
    const double rise = culvert.Rise;
    const double s0 = flow.slope;
    constexpr int last = ProfilePoints;
    SubcriticalProfile result;
    ComputedProfile& sub = result.points;
    SteppedProfile steps;
    if (outletDepth > rise) {
        const double aFull = AreaAt(culvert, rise);
        const double vFull = q / aFull;
        const double centroidFull = CentroidDepthAt(culvert, rise);
        sub.x[1] = 0;
        sub.y[1] = rise;
        sub.m[1] =
            UnitWeight * (centroidFull + outletDepth - rise) * aFull + WaterDensity * vFull * q;
        const double sfFull = FrictionSlope(culvert, rise, q);
        result.fullLength = sfFull < s0 ? (outletDepth - rise) / (s0 - sfFull) : 0;
        sub.x[2] = result.fullLength;
        sub.y[2] = rise;
        sub.m[2] = UnitWeight * centroidFull * aFull + WaterDensity * q * vFull;
        steps = StepProfile(culvert, q, s0, result.fullLength, rise, DepthBandAbove * flow.yc,
                            last - 2, StepMomentum::Defer);
        CopySteps(steps, sub, 3, last - 2);
    } else {
        sub.x[1] = 0;
        sub.y[1] = outletDepth;
        sub.momentum[1] = PointMomentum::Function;
        steps = StepProfile(culvert, q, s0, 0, outletDepth, DepthBandAbove * flow.yc, last - 1,
                            StepMomentum::Defer);
        CopySteps(steps, sub, 2, last - 1);
    }
    if (steps.stoppedFull) {
        result.fallbacks.Add(Fallback::StepStoppedFull);
    }
    return result;
}

// Walks down the barrel from the upper end of the S1 curve, a metre at a
// time, to the first place where the subcritical momentum exceeds the
// supercritical momentum plus the weight of the jump on the slope.
JumpLocation LocateJump(const Culvert& culvert, const DischargeFlow& flow, ComputedProfile sub,
                        ComputedProfile sup) {
    JumpLocation jump;
    jump.x = sub.x[ProfilePoints] + JumpSearchStep;
    if (jump.x > JumpSearchMaxLength) {
        jump.tooLong = true;
        return jump;
    }
    double y1 = 0;
    double y2 = 0;
    for (;;) {
        jump.x -= JumpSearchStep;
        if (jump.x < 0) {
            return jump;  // no location: the profile stays supercritical throughout
        }
        const ProfilePoint below = SubAt(culvert, flow.q, sub, jump.x);
        const ProfilePoint above = SupAt(culvert, flow.q, sup, jump.x);
        y2 = below.depth;
        y1 = above.depth;
        jump.length = JumpLengthRatio * (y2 - y1);
        if (below.momentum > above.momentum + JumpWeight(culvert, flow.slope, y1, y2)) {
            break;
        }
    }
    if (jump.x - jump.length > 0) {
        y2 = SubAt(sub, jump.x - jump.length).depth;  // depth at the jump's downstream end
    }
    jump.y1 = y1;
    jump.y2 = y2;
    return jump;
}

void DischargeSolver::SteepSlopeProfile() {
    const double q = flow_.q;
    const double rise = culvert_.Rise;
    const double yc = flow_.yc;

    SupercriticalProfile sup = SupercriticalFromInlet(culvert_, flow_);
    solution_.regime = sup.regime;
    solution_.fallbacks.Add(sup.fallbacks);
    if (!RequireFinite(sup.points)) {
        return;
    }

    // On a steep slope the outlet depth is not raised to critical.
    const double outletDepth = TailwaterOutletDepth();
    double tailMomentum = 0;  // a tailwater at or below critical exerts none
    if (outletDepth >= rise) {
        // The pressure head above the soffit acts on the full section.
        const double aFull = Area(rise);
        tailMomentum = UnitWeight * (CentroidDepthAt(culvert_, rise) + outletDepth - rise) * aFull +
                       WaterDensity * q * q / aFull;
    } else if (outletDepth > yc) {
        tailMomentum = Momentum(outletDepth);
    }
    const ProfilePoint atOutlet = SupAt(culvert_, q, sup.points, 0);
    const double weight = JumpWeight(culvert_, flow_.slope, atOutlet.depth, outletDepth);

    if (tailMomentum < atOutlet.momentum + weight) {
        StationsFromSup(sup.points);  // the jump cannot enter the barrel
    } else {
        const SubcriticalProfile sub = SubcriticalFromOutlet(culvert_, flow_, outletDepth);
        solution_.fallbacks.Add(sub.fallbacks);
        if (!RequireFinite(sub.points)) {
            return;
        }
        if (sub.points.x[ProfilePoints] >= culvert_.CulvLength) {
            solution_.regime = outletDepth > rise ? FlowRegime::FullS1 : FlowRegime::S1;
            StationsFromSub(sub.points);
        } else {
            const JumpLocation jump = LocateJump(culvert_, flow_, sub.points, sup.points);
            if (jump.tooLong) {
                failure_ = msg::FailJumpSearch;
                return;
            }
            solution_.regime = FlowRegime::S1JumpS2;
            JumpStations(sub.points, sup.points, jump);
        }
    }
    InletHeadwater();
    InletControlCheck();
    VelocitiesAtStations();
}

void DischargeSolver::JumpStations(const ComputedProfile& sub, const ComputedProfile& sup,
                                   const JumpLocation& jump) {
    ProfileStations();
    for (int i = 1; i <= solution_.profile.count; ++i) {
        const double x = solution_.profile.x[i];
        double depth;
        if (x > jump.x) {
            depth = SupAt(sup, x).depth;
        } else if (x > jump.x - jump.length) {
            // a straight rise of the surface through the jump
            depth = jump.y1 + (jump.y2 - jump.y1) / jump.length * (jump.x - x);
        } else {
            depth = SubAt(sub, x).depth;
        }
        solution_.profile.y[i] = depth;
    }
}

}  // namespace brookpass
