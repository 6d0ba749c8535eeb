// The culvert's whole headwater-discharge curve: the project solved for many
// discharges evenly spaced up to beyond its largest one, each with its
// tailwater by the project's method and the inlet check where the project
// has one, and the discharge at which the headwater reaches a given level. Every function is a pure
// function of the project, so curves of two projects can be computed side by side.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "analysis/GoverningHeadwater.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

constexpr int CurvePoints = 200;     // points of the curve the desktop program draws
constexpr double CurveReach = 1.25;  // the curve ends at this multiple of the largest discharge

struct CurvePoint {
    double q = 0;                    // cms
    std::optional<double> twHeadEl;  // m; none when the channel has no normal depth for q
    bool solved = false;             // false: a gap in the curve
    double hwEl = 0;                 // m, when solved
    FlowRegime regime{};             // when solved
    GoverningControl control{};      // when solved
    // The headwater, m, that the project's inlet configuration needs at q by
    // the standard inlet-control equations; none without a configuration.
    std::optional<double> inletCheckHWEl;
    // The governing headwater, m, when solved: the highest of the method's,
    // its inlet rating's and the inlet check's (GoverningHeadwater.h).
    double governingHWEl = 0;
    HeadwaterSource governing = HeadwaterSource::Profile;
    // The specified tailwater extrapolated above the project's largest
    // discharge.
    bool twExtrapolated = false;
    // On a crossing, when solved: q is the total through the crossing, split
    // between all the barrels and the road; the headwaters, flow
    // description and control are one barrel's at its share, the governing
    // headwater the crossing's. Elsewhere culvertQ is q and roadQ 0.
    double culvertQ = 0;  // cms through all the barrels
    double roadQ = 0;     // cms over the road
};

// Points in order of rising discharge.
struct PerformanceCurve {
    std::vector<CurvePoint> points;
    // Whether the project has an inlet configuration that fits its barrel,
    // so that the points carry the inlet check.
    bool inletCheck = false;
    // Whether the points are a crossing's (IsCrossing), and the lowest
    // point of the crest where its road can be overtopped.
    bool crossing = false;
    std::optional<double> lowestCrestEl;  // m
};

// A road that can be overtopped (a crossing, IsCrossing, may also be more
// barrels than one under a road that never is). A project that is no
// crossing has the one barrel's curve, as it always had.
bool HasRoad(const Project& project);

// Told after each point with the points done and the points in all; false
// stops the computation, leaving the curve with the points done so far.
using CurveProgress = std::function<bool(int done, int total)>;

// The largest discharge of the project times CurveReach, split into `points`
// equal steps: the first point at one step, the last at the end. Empty when
// the largest discharge is not above 0. A discharge that cannot be solved
// leaves a gap; the others are solved all the same.
PerformanceCurve ComputePerformanceCurve(const Project& project, int points,
                                         const CurveProgress& progress = {});

// Gives every point of the curve the inlet check of the project's inlet
// configuration, or takes it away without one that fits, and the governing
// headwater with it; the method's numbers do not depend on it, so the
// points stay as they are. On a crossing the split between the barrels and
// the road follows the governing headwater: there every point is solved
// again (with the progress, as ComputePerformanceCurve).
void SetInletCheck(const Project& project, PerformanceCurve& curve,
                   const CurveProgress& progress = {});

// The tailwater head of discharge q: normal flow in the channel (method 1),
// or the specified heads interpolated linearly in discharge between the
// project's discharges, held constant below the smallest and extrapolated
// along the two largest discharges' heads above the largest, never below
// its head (method 2).
std::optional<double> CurveTailwater(const Project& project, double q);

// Discharge q solved on its own with its tailwater, with its governing
// headwater (the inlet check among them where the project has one); on a
// crossing, through its barrels and over its road (SolveCrossing).
CurvePoint SolveCurvePoint(const Project& project, double q);

enum class CapacityKind {
    Reached,       // q is the first discharge at which the headwater reaches the level
    AtFirstPoint,  // the headwater is there already at the first solved point, q
    NotReached,    // the headwater stays below the level up to the last solved point, q
    NoCurve,       // no point of the curve was solved
};

struct CurveCapacity {
    CapacityKind kind = CapacityKind::NoCurve;
    double q = 0;     // cms
    double hwEl = 0;  // m, the governing headwater at q
    // Reached where the specified tailwater is extrapolated beyond the
    // project's largest discharge.
    bool twExtrapolated = false;
};

// Bisection stops when the bracket is narrower than this share of its upper
// end, or after so many halvings.
constexpr double CapacityTolerance = 1e-6;
constexpr int CapacityMaxRounds = 60;

// The first discharge of the curve at which the governing headwater reaches
// `level` (m): between the last solved point below the level and the first one at or
// above it, found by bisection on the culvert solved at each trial discharge.
CurveCapacity CapacityAtHeadwater(const Project& project, const PerformanceCurve& curve,
                                  double level);

// An allowable headwater and the curve's capacity at it.
struct AllowableLevel {
    double hwEl = 0;  // m
    CurveCapacity capacity;
};
AllowableLevel AllowableAt(const Project& project, const PerformanceCurve& curve, double hwEl);

// The overtopping discharge: the first total discharge at which the
// headwater reaches the lowest point of the crest; none without a road.
std::optional<AllowableLevel> OvertoppingAt(const Project& project, const PerformanceCurve& curve);

}  // namespace brookpass
