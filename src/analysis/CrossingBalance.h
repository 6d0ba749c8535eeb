// The balance of a crossing: the discharge splits between the barrels and
// the road so that both stand at one headwater.
#pragma once

#include <functional>
#include <string>

#include "analysis/RoadOvertopping.h"

namespace brookpass {

// The culvert's headwater elevation (m) at a discharge through all its
// barrels, or the message of why it could not be found.
struct CulvertHeadwater {
    bool ok = true;
    double hwEl = 0;
    std::string message;
};
using CulvertRating = std::function<CulvertHeadwater(double culvertQ)>;
// A headwater elevation (m) that the culvert's never falls below at a
// discharge through all its barrels, cheaper to find than the rating itself.
using CulvertRatingFloor = std::function<double(double culvertQ)>;

struct CrossingBalance {
    bool ok = true;
    std::string message;  // why the discharge has no balance
    double hwEl = 0;      // m
    double culvertQ = 0;  // m3/s through the barrels
    RoadFlow road;        // over the road at hwEl
    // Another balance with a lower headwater exists below the one taken.
    bool lowerBalance = false;
};

// The scan from the top: culvert discharges Q k / BalanceSteps for k from
// BalanceSteps down, then bisection to BalanceTolerance Q.
constexpr int BalanceSteps = 200;
constexpr double BalanceTolerance = 1e-9;

// How much of the scan a caller needs. The scan defines the balance; these
// only spare solves that cannot change it.
struct BalanceScan {
    // With a floor, a step of the scan whose culvert discharge plus what the
    // road carries at the floor's headwater already exceeds q is known to
    // lie above the balance without solving the barrel there: the road
    // carries no less at the culvert's own, higher headwater (up to
    // RoadFlowFloorShare, see RoadOvertopping.h).
    CulvertRatingFloor floor;
    // Whether to look below the balance for another one (lowerBalance).
    bool lowerBalance = true;
};

// Splits q (m3/s) between the culvert and the road. No flow over the road at
// the culvert's headwater for q: the culvert carries q. Otherwise the largest
// culvert discharge Qc in [0, q] with Qc + Q_road(HWc(Qc)) = q: the highest
// headwater of the possible balances, the safe side for the road. At Qc = 0
// the pool stands still at stillPoolEl (the higher of the tailwater head and
// the inlet invert). The rating is asked for Qc > 0 only.
// The same balance, to the last bit, whatever the scan is spared.
CrossingBalance BalanceCrossing(double q, const Roadway& road, double twHeadEl, double stillPoolEl,
                                const CulvertRating& culvert, const BalanceScan& scan = {});

}  // namespace brookpass
