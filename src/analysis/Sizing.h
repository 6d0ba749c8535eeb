// Sizing: every standard size of the project's shape from a catalogue, with
// one barrel and with more side by side, solved at each of the project's
// discharges and judged against the design criteria; the candidates ordered
// by their opening and the first that passes recommended.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Catalogue.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

constexpr int MaxSizingBarrels = 9;

struct SizingCriteria {
    double allowableHwEl = 0;           // m; every discharge's headwater at most this
    int maxBarrels = 1;                 // 1..MaxSizingBarrels; every count from 1 up is tried
    std::optional<double> maxVelocity;  // m/s, the outlet velocity at most this
    std::optional<double> maxHwOverD;   // the headwater depth over the rise at most this
    // Nothing over the road at any discharge; only where the project's road
    // can be overtopped.
    bool noOvertopping = false;
};

// The criteria a candidate may fail, the weightiest first.
enum class SizingCheck { Pass, NotSolved, Headwater, Road, HwOverD, Velocity };

// "pass", "not solved", "headwater", "road flow", "HW/D", "velocity".
const char* SizingCheckText(SizingCheck check);

struct SizingCandidate {
    CatalogueSize size;
    int barrels = 1;
    double area = 0;  // m2, the full openings of all the barrels
    // At the largest discharge, each barrel carrying its share, when it was
    // solved there (largestSolved); 0 otherwise:
    bool largestSolved = false;
    double hwEl = 0;  // m, the headwater judged (JudgedHeadwater)
    double hwOverD = 0;
    GoverningControl control = GoverningControl::Outlet;
    double outletVelocity = 0;  // m/s
    double roadQ = 0;           // m3/s over the road; 0 without a road that can be overtopped
    SizingCheck check = SizingCheck::Pass;
    // The weightiest criterion failed, the discharge (cms) at which it
    // failed first, and for one that was not solved what went wrong.
    double failedQ = 0;
    std::string failure;
    bool passes() const { return check == SizingCheck::Pass; }
};

struct SizingResult {
    // Ordered by total opening area, then fewer barrels, then as catalogued.
    std::vector<SizingCandidate> candidates;
    // The first candidate that passes; none when none does.
    std::optional<std::size_t> recommended;
    // Why no search could be made (no size of the project's shape, no
    // tailwater for a discharge); empty when it was made.
    std::string error;
};

// The project's barrel with the catalogue size's rise, span and top radius;
// everything else as the project has it.
Culvert BarrelOfSize(const Culvert& culvert, const CatalogueSize& size);

// The headwater a barrel carrying q (cms) is judged by: the governing one,
// the highest of the method's, its inlet rating's and the inlet check's.
double JudgedHeadwater(const Culvert& barrel, double q, const DischargeSolution& solution);

// The tailwater head of discharge i (1..NumQ) as a run of the project takes
// it: normal flow in the channel, or the head the project specifies.
std::optional<double> SizingTailwater(const Project& project, int i);

// Told after each candidate how many of how many are done; false stops the
// search, which then returns no candidates and the error msg::SizingStopped.
using SizingProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Solves and judges every size of the project's shape with 1..maxBarrels
// barrels at every discharge of the project: through SolveCrossing, so that
// where the project's road can be overtopped each discharge is balanced
// between the barrels and the road.
SizingResult SizeCulvert(const Project& project, const std::vector<CatalogueSize>& sizes,
                         const SizingCriteria& criteria,
                         const SizingProgress& progress = SizingProgress());

}  // namespace brookpass
