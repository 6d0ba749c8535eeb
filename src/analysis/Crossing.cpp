#include "analysis/Crossing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "analysis/CrossingBalance.h"
#include "hydraulics/Engine.h"

namespace brookpass {

namespace {

// The barrel's last solve during the balance.
struct KeptSolve {
    std::optional<double> share;  // m3/s
    DischargeSolution solution;
};

// The governing headwater of one barrel at its share of culvertQ, its
// solution kept.
CulvertHeadwater GoverningOfShare(const PreparedBarrel& barrel, int barrels, double culvertQ,
                                  double twHeadEl, KeptSolve& kept) {
    const double share = culvertQ / barrels;
    kept.share = share;
    kept.solution = barrel.Solve(share, twHeadEl);
    const DischargeSolution& solution = kept.solution;
    if (!solution.ok())
        return {false, 0, solution.failure};
    return {true, GoverningHeadwaterOf(barrel, solution).hwEl, {}};
}

// The governing headwater is the highest of the method's, the inlet
// rating's and the inlet check's: the last two, without the method's
// profile, are a floor under it.
double GoverningFloorOfShare(const PreparedBarrel& barrel, int barrels, double culvertQ) {
    return GoverningHeadwaterAt(barrel, culvertQ / barrels, -HUGE_VAL).hwEl;
}

}  // namespace

CrossingSolution SolveCrossing(const Culvert& barrel, int barrels, const Roadway& road, double q,
                               double twHeadEl, bool findLowerBalance) {
    // No barrel carries more than the whole discharge.
    return SolveCrossing(PreparedBarrel(barrel, q), barrels, road, q, twHeadEl, findLowerBalance);
}

CrossingSolution SolveCrossing(const PreparedBarrel& prepared, int barrels, const Roadway& road,
                               double q, double twHeadEl, bool findLowerBalance) {
    const Culvert& barrel = prepared.culvert();
    CrossingSolution crossing;
    crossing.q = q;
    crossing.barrels = barrels;
    crossing.culvertQ = q;
    KeptSolve kept;
    if (road.Overtopping) {
        const double stillPoolEl = std::max(twHeadEl, barrel.UsInvertEl);
        const CulvertRating rating = [&](double culvertQ) {
            return GoverningOfShare(prepared, barrels, culvertQ, twHeadEl, kept);
        };
        BalanceScan scan;
        scan.floor = [&](double culvertQ) {
            return GoverningFloorOfShare(prepared, barrels, culvertQ);
        };
        scan.lowerBalance = findLowerBalance;
        const CrossingBalance balance =
            BalanceCrossing(q, road, twHeadEl, stillPoolEl, rating, scan);
        if (!balance.ok) {
            crossing.ok = false;
            crossing.message = balance.message;
            return crossing;
        }
        crossing.culvertQ = balance.culvertQ;
        crossing.lowerBalance = balance.lowerBalance;
    }
    crossing.barrelQ = crossing.culvertQ / barrels;
    // The engine is a pure function of the barrel, its discharge and the
    // tailwater: where the balance ended on a solve of this share (always,
    // unless a lower balance was looked for below it), that solve is the
    // barrel's solution.
    if (kept.share && *kept.share == crossing.barrelQ) {
        crossing.barrel = std::move(kept.solution);
    } else {
        crossing.barrel = prepared.Solve(crossing.barrelQ, twHeadEl);
    }
    if (!crossing.barrel.ok()) {
        crossing.ok = false;
        crossing.message = crossing.barrel.failure;
        return crossing;
    }
    crossing.governing = GoverningHeadwaterOf(prepared, crossing.barrel);
    crossing.hwEl = crossing.governing.hwEl;
    crossing.road = RoadOvertoppingFlow(road, crossing.hwEl, twHeadEl);
    return crossing;
}

CrossingSolution SolveCrossing(const Project& project, double q, double twHeadEl,
                               bool findLowerBalance) {
    return SolveCrossing(project, project.Barrels, project.Road, q, twHeadEl, findLowerBalance);
}

CrossingFlow CrossingFlowOf(const CrossingSolution& crossing, const Roadway& road) {
    CrossingFlow flow;
    flow.barrels = crossing.barrels;
    flow.road = road.Overtopping;
    flow.q = crossing.q;
    flow.culvertQ = crossing.culvertQ;
    flow.barrelQ = crossing.barrelQ;
    flow.roadQ = crossing.road.q;
    flow.roadDepth = crossing.road.maxDepth;
    flow.roadLength = crossing.road.length;
    flow.hwEl = crossing.hwEl;
    flow.submerged = crossing.road.submerged;
    flow.lowerBalance = crossing.lowerBalance;
    return flow;
}

}  // namespace brookpass
