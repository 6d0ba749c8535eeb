// How one discharge of a run passed a crossing: its split between the
// barrels and the road. The barrel's own solution at its share is the run's
// DischargeSolution beside it.
#pragma once

namespace brookpass {

struct CrossingFlow {
    int barrels = 1;
    bool road = false;       // the road may be overtopped
    double q = 0;            // m3/s, the total as entered
    double culvertQ = 0;     // m3/s through all the barrels
    double barrelQ = 0;      // m3/s through each barrel
    double roadQ = 0;        // m3/s over the road
    double roadDepth = 0;    // m, the greatest depth over the crest
    double roadLength = 0;   // m, the overtopped length of the crest
    double hwEl = 0;         // m, the crossing's: the barrels' governing one at their share
    bool submerged = false;  // the tailwater submerges the wetted crest (ht / h above 0.8)
    // Another balance with a lower headwater exists below the one taken.
    bool lowerBalance = false;
    // More barrels than one, or a road that may be overtopped.
    bool crossing() const { return barrels > 1 || road; }
    bool operator==(const CrossingFlow&) const = default;
};

}  // namespace brookpass
