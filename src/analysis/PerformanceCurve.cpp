#include "analysis/PerformanceCurve.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "analysis/Crossing.h"
#include "hydraulics/Engine.h"
#include "hydraulics/InletCheck.h"
#include "hydraulics/Tailwater.h"

namespace brookpass {
namespace {

// The specified heads by discharge: linear between the project's discharges,
// constant below the smallest; above the largest, along the straight line
// through the two largest discharges' heads, never below the largest head
// (a tailwater held constant there would make capacities optimistic).
std::optional<double> SpecifiedTailwater(const Project& project, double q) {
    std::vector<std::pair<double, double>> heads;
    for (int i = 1; i <= std::min<int>(project.NumQ, MaxDischarges); ++i) {
        heads.emplace_back(project.Discharge[i], project.TWHeadEl[i]);
    }
    if (heads.empty()) {
        return std::nullopt;
    }
    std::stable_sort(heads.begin(), heads.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (q <= heads.front().first) {
        return heads.front().second;
    }
    for (std::size_t i = 1; i < heads.size(); ++i) {
        const auto& [q0, tw0] = heads[i - 1];
        const auto& [q1, tw1] = heads[i];
        if (q <= q1 && q0 < q1) {
            return tw0 + (tw1 - tw0) * (q - q0) / (q1 - q0);
        }
    }
    const auto& [qLast, twLast] = heads.back();
    for (std::size_t i = heads.size() - 1; i-- > 0;) {
        const auto& [qBefore, twBefore] = heads[i];
        if (qBefore < qLast) {
            return std::max(twLast, twLast + (twLast - twBefore) * (q - qLast) / (qLast - qBefore));
        }
    }
    return twLast;
}

// Whether q lies above every discharge of a project with specified heads.
bool BeyondSpecifiedTailwater(const Project& project, double q) {
    if (project.TWMethod == TWCalculated) {
        return false;
    }
    const int numQ = std::min<int>(project.NumQ, MaxDischarges);
    bool any = false;
    for (int i = 1; i <= numQ; ++i) {
        if (!(q > project.Discharge[i])) {
            return false;
        }
        any = true;
    }
    return any;
}

// The point's inlet check and governing headwater; a point not solved keeps
// the check alone.
void SetGoverning(const Project& project, const PreparedBarrel& barrel, CurvePoint& point) {
    if (!point.solved) {
        point.inletCheckHWEl = InletCheckHWElAt(project, point.q);
        return;
    }
    const GoverningHeadwater g = GoverningHeadwaterAt(barrel, point.q, point.hwEl);
    point.inletCheckHWEl = g.inletCheckHWEl;
    point.governingHWEl = g.hwEl;
    point.governing = g.source;
}

// The point solved through the crossing's barrels and over its road. The
// curve shows no warnings, so the search for a lower balance is spared.
void SolveCrossingPoint(const Project& project, const PreparedBarrel& barrel, CurvePoint& point) {
    const CrossingSolution crossing =
        SolveCrossing(barrel, project.Barrels, project.Road, point.q, *point.twHeadEl, false);
    if (!crossing.ok) {
        point.inletCheckHWEl.reset();
        return;
    }
    point.solved = true;
    point.hwEl = crossing.barrel.hwEl;
    point.regime = crossing.barrel.regime;
    point.control = crossing.barrel.control;
    point.inletCheckHWEl = crossing.governing.inletCheckHWEl;
    point.governingHWEl = crossing.governing.hwEl;
    point.governing = crossing.governing.source;
    point.culvertQ = crossing.culvertQ;
    point.roadQ = crossing.road.q;
}

// A point of the curve of the barrel, prepared once for all of them.
CurvePoint SolvePoint(const Project& project, const PreparedBarrel& barrel, double q) {
    CurvePoint point;
    point.q = q;
    point.twHeadEl = CurveTailwater(project, q);
    point.twExtrapolated = BeyondSpecifiedTailwater(project, q);
    if (!point.twHeadEl) {
        return point;
    }
    if (IsCrossing(project)) {
        SolveCrossingPoint(project, barrel, point);
        return point;
    }
    const DischargeSolution solution = barrel.Solve(q, *point.twHeadEl);
    if (!solution.ok()) {
        return point;
    }
    point.solved = true;
    point.hwEl = solution.hwEl;
    point.regime = solution.regime;
    point.control = solution.control;
    point.culvertQ = q;
    SetGoverning(project, barrel, point);
    return point;
}

}  // namespace

bool HasRoad(const Project& project) {
    return project.Road.Overtopping && !project.Road.Crest.empty();
}

std::optional<double> CurveTailwater(const Project& project, double q) {
    if (project.TWMethod != TWCalculated) {
        return SpecifiedTailwater(project, q);
    }
    return TailwaterHeadAt(project, q);
}

CurvePoint SolveCurvePoint(const Project& project, double q) {
    return SolvePoint(project, PreparedBarrel(project, q), q);
}

void SetInletCheck(const Project& project, PerformanceCurve& curve, const CurveProgress& progress) {
    curve.inletCheck = HasInletCheck(project);
    curve.crossing = IsCrossing(project);
    curve.lowestCrestEl.reset();
    if (HasRoad(project)) {
        curve.lowestCrestEl = LowestCrestEl(project.Road);
    }
    const PreparedBarrel barrel(project);
    if (!curve.crossing) {
        for (CurvePoint& point : curve.points) {
            SetGoverning(project, barrel, point);
        }
        return;
    }
    const int total = static_cast<int>(curve.points.size());
    for (int i = 0; i < total; ++i) {
        curve.points[i] = SolvePoint(project, barrel, curve.points[i].q);
        if (progress && !progress(i + 1, total)) {
            curve.points.resize(static_cast<std::size_t>(i + 1));
            return;
        }
    }
}

PerformanceCurve ComputePerformanceCurve(const Project& project, int points,
                                         const CurveProgress& progress) {
    PerformanceCurve curve;
    double largest = 0;
    for (int i = 1; i <= std::min<int>(project.NumQ, MaxDischarges); ++i) {
        largest = std::max(largest, project.Discharge[i]);
    }
    if (!(largest > 0) || points < 1) {
        SetInletCheck(project, curve);
        return curve;
    }
    const double end = CurveReach * largest;
    const PreparedBarrel barrel(project, end);
    curve.points.reserve(static_cast<std::size_t>(points));
    for (int i = 1; i <= points; ++i) {
        curve.points.push_back(SolvePoint(project, barrel, end * i / points));
        if (progress && !progress(i, points)) {
            break;
        }
    }
    if (IsCrossing(project)) {
        // Each point is already the crossing's with the project's check.
        curve.inletCheck = HasInletCheck(project);
        curve.crossing = true;
        if (HasRoad(project)) {
            curve.lowestCrestEl = LowestCrestEl(project.Road);
        }
        return curve;
    }
    SetInletCheck(project, curve);
    return curve;
}

CurveCapacity CapacityAtHeadwater(const Project& project, const PerformanceCurve& curve,
                                  double level) {
    const PreparedBarrel barrel(project);
    const CurvePoint* below = nullptr;  // the last solved point below the level
    for (const CurvePoint& point : curve.points) {
        if (!point.solved) {
            continue;
        }
        if (point.governingHWEl < level) {
            below = &point;
            continue;
        }
        if (below == nullptr) {
            return {CapacityKind::AtFirstPoint, point.q, point.governingHWEl};
        }
        // The headwater reaches the level between the two points: halve the
        // bracket, keeping its upper end at a discharge that reaches it. A
        // trial that cannot be solved ends the search at the bracket's top.
        double low = below->q;
        CurveCapacity reached{CapacityKind::Reached, point.q, point.governingHWEl};
        for (int round = 0;
             round < CapacityMaxRounds && reached.q - low > CapacityTolerance * reached.q;
             ++round) {
            const CurvePoint trial = SolvePoint(project, barrel, (low + reached.q) / 2);
            if (!trial.solved) {
                break;
            }
            if (trial.governingHWEl >= level) {
                reached.q = trial.q;
                reached.hwEl = trial.governingHWEl;
            } else {
                low = trial.q;
            }
        }
        reached.twExtrapolated = BeyondSpecifiedTailwater(project, reached.q);
        return reached;
    }
    if (below == nullptr) {
        return {};
    }
    return {CapacityKind::NotReached, below->q, below->governingHWEl};
}

AllowableLevel AllowableAt(const Project& project, const PerformanceCurve& curve, double hwEl) {
    return {hwEl, CapacityAtHeadwater(project, curve, hwEl)};
}

std::optional<AllowableLevel> OvertoppingAt(const Project& project, const PerformanceCurve& curve) {
    if (!curve.lowestCrestEl) {
        return std::nullopt;
    }
    return AllowableAt(project, curve, *curve.lowestCrestEl);
}

}  // namespace brookpass
