// The tailwater head of each discharge as normal (uniform) flow in the
// downstream channel: bed elevation plus normal depth plus velocity head.
#pragma once

#include <optional>

#include "hydraulics/Channel.h"
#include "hydraulics/Friction.h"
#include "model/Project.h"

namespace brookpass {

// Newton's method on the channel's uniform-flow residual.
constexpr double TailwaterStartDepth = 1.0;  // m, every discharge starts here
constexpr int TailwaterMaxRounds = 100;
// Where Newton fails, bisection from just above the bed up to the first of
// 2, 4, 8, ... m that carries the discharge.
constexpr double TailwaterLowestDepth = 1e-6;  // m
constexpr double TailwaterFirstCeiling = 2;    // m
constexpr int TailwaterMaxDoublings = 40;      // up to about 2e12 m: the law has failed long before

// Normal depth, m, of discharge q in the channel, and the flow area, m2,
// at that depth plus the difference step, whose velocity gives the head.
struct NormalFlow {
    bool ok = false;
    double depth = 0;      // m
    double areaAbove = 0;  // m2
};
NormalFlow ChannelNormalFlow(const Project& project, double q);
// Newton's method alone, for tests: ok is false when it did not converge on
// a positive depth within its cap or met a depth where the law is undefined.
NormalFlow ChannelNormalFlowNewton(const Project& project, double q);

// The tailwater head, m, of discharge q (cms): bed elevation, normal depth
// and velocity head; none when the channel has no normal depth for q or the
// head is not a finite number.
std::optional<double> TailwaterHeadAt(const Project& project, double q);

// Which discharge stopped the tailwater computation (0: none).
struct TailwaterOutcome {
    bool ok = true;
    int failedIndex = 0;
};

// Fills TWHeadEl[1..NumQ] from the channel, all or nothing: when any
// discharge has no normal depth, TWHeadEl is left as it was.
TailwaterOutcome ComputeTailwater(Project& project);

}  // namespace brookpass
