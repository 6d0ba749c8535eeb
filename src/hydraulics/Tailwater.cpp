#include "hydraulics/Tailwater.h"

#include <cmath>

namespace brookpass {
namespace {

bool RoughKindKnown(Int16 kind) {
    return kind >= RoughManning && kind <= RoughHeight;
}

// Q minus the discharge the channel carries at uniform flow at depth y, m,
// by the channel's roughness kind; props receive the section at y. Not a
// finite number where the section or the law is undefined there.
double ChannelResidual(const Project& project, double q, double y, ChannelProps& props) {
    if (!RoughKindKnown(project.ChnRoughType) || !ChnSectionAt(project, y, props)) {
        return NAN;
    }
    const double hydRadius = props.ChnArea / props.ChnPerim;
    const double residual = q - UniformFlowDischarge(project.ChnRoughType, project.ChnRough,
                                                     props.ChnArea, hydRadius, project.ChnSlope);
    // A roughness of 0 divides by zero: an infinite conveyance is no value.
    return std::isfinite(residual) ? residual : NAN;
}

// The channel carries more than q at depth y (false where undefined).
bool CarriesMore(const Project& project, double q, double y, ChannelProps& props) {
    return ChannelResidual(project, q, y, props) < 0;
}

NormalFlow Finish(const Project& project, double depth) {
    ChannelProps props;
    if (!ChnSectionAt(project, depth + NewtonStep, props) || !std::isfinite(props.ChnArea)) {
        return {};
    }
    return {true, depth, props.ChnArea};
}

// Bisection between a depth that carries too little and one that carries
// more than q; the depth is the midpoint of the last bracket.
NormalFlow BisectNormalFlow(const Project& project, double q) {
    ChannelProps props;
    double hi = TailwaterFirstCeiling;
    int doublings = 0;
    while (!CarriesMore(project, q, hi, props)) {
        if (++doublings > TailwaterMaxDoublings) {
            return {};  // no positive depth carries the discharge
        }
        hi *= 2;
    }
    double lo = TailwaterLowestDepth;
    while (hi - lo >= NewtonTolerance) {
        const double mid = (lo + hi) / 2;
        if (CarriesMore(project, q, mid, props)) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return Finish(project, (lo + hi) / 2);
}

}  // namespace

NormalFlow ChannelNormalFlowNewton(const Project& project, double q) {
    double y = TailwaterStartDepth;
    ChannelProps props;
    for (int round = 0; round < TailwaterMaxRounds; ++round) {
        const double f0 = ChannelResidual(project, q, y, props);
        const double f1 = ChannelResidual(project, q, y + NewtonStep, props);
        if (!std::isfinite(f0) || !std::isfinite(f1)) {
            return {};
        }
        const double areaAbove = props.ChnArea;
        const double d = (f1 - f0) / NewtonStep;
        // A flat residual (a bed slope of 0, for one) gives no direction:
        // the depth stays where it is.
        if (d == 0) {
            return {true, y, areaAbove};
        }
        const double next = y - f0 / d;
        if (std::fabs(next - y) < NewtonTolerance) {
            if (next <= 0) {
                return {};
            }
            return {true, next, areaAbove};
        }
        y = next;
    }
    return {};
}

NormalFlow ChannelNormalFlow(const Project& project, double q) {
    if (!RoughKindKnown(project.ChnRoughType)) {
        return {};
    }
    // Newton can step below the bed, where the law is undefined, or wander,
    // although a positive normal depth exists: bisection then finds it.
    const NormalFlow newton = ChannelNormalFlowNewton(project, q);
    if (newton.ok) {
        return newton;
    }
    return BisectNormalFlow(project, q);
}

std::optional<double> TailwaterHeadAt(const Project& project, double q) {
    const NormalFlow flow = ChannelNormalFlow(project, q);
    if (!flow.ok) {
        return std::nullopt;
    }
    // The velocity head uses the area just above the normal depth.
    const double velocity = q / flow.areaAbove;
    const double head = project.ChnBedEl + flow.depth + velocity * velocity / 2 / GravAccel;
    if (!std::isfinite(head)) {
        return std::nullopt;
    }
    return head;
}

TailwaterOutcome ComputeTailwater(Project& project) {
    RealArray<MaxDischarges> heads = project.TWHeadEl;
    for (int i = 1; i <= project.NumQ; ++i) {
        const std::optional<double> head = TailwaterHeadAt(project, project.Discharge[i]);
        if (!head) {
            return {false, i};
        }
        heads[i] = *head;
    }
    project.TWHeadEl = heads;
    return {};
}

}  // namespace brookpass
