// One discharge through a crossing: identical barrels side by side, sharing
// the culvert's discharge equally, under a road that carries what the
// barrels cannot pass at the headwater they stand at.
#pragma once

#include <string>

#include "analysis/GoverningHeadwater.h"
#include "analysis/RoadOvertopping.h"
#include "model/CrossingFlow.h"
#include "model/Solution.h"

namespace brookpass {

struct CrossingSolution {
    bool ok = true;
    std::string message;  // why the discharge could not be solved
    double q = 0;         // m3/s, the total through the crossing
    int barrels = 1;
    double culvertQ = 0;  // m3/s through all the barrels
    double barrelQ = 0;   // m3/s through each barrel, culvertQ / barrels
    // One barrel at its share, and the headwater that governs it.
    DischargeSolution barrel;
    GoverningHeadwater governing;
    double hwEl = 0;  // m, the crossing's headwater: the governing one
    RoadFlow road;    // over the road at hwEl
    // Another balance with a lower headwater exists below the one taken.
    bool lowerBalance = false;
};

// Solves q (m3/s) through `barrels` barrels like `barrel` under `road`, with
// the tailwater head twHeadEl (m). Without flow over the road the barrels
// carry q, each q / barrels, so one barrel gives exactly its own solution.
// Otherwise the discharge is balanced between the barrels and the road.
// Without findLowerBalance, lowerBalance is left false and the solves that
// look for it are spared (the curve, which shows no warnings).
CrossingSolution SolveCrossing(const Culvert& barrel, int barrels, const Roadway& road, double q,
                               double twHeadEl, bool findLowerBalance = true);
// The same for a barrel solved at many discharges, its inlet rating built once.
CrossingSolution SolveCrossing(const PreparedBarrel& barrel, int barrels, const Roadway& road,
                               double q, double twHeadEl, bool findLowerBalance = true);
CrossingSolution SolveCrossing(const Project& project, double q, double twHeadEl,
                               bool findLowerBalance = true);

// The split of a solved discharge as the run keeps it.
CrossingFlow CrossingFlowOf(const CrossingSolution& crossing, const Roadway& road);

}  // namespace brookpass
