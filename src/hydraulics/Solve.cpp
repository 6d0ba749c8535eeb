#include <cmath>

#include "hydraulics/Engine.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

bool AllFinite(const RealArray<MaxStations>& values, int count) {
    for (int i = 1; i <= count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

// The method has no guard of its own against geometry that makes a formula
// undefined; nothing that is not a finite number leaves the engine.
const char* NonFiniteResult(const DischargeSolution& s) {
    if (!std::isfinite(s.slope))
        return msg::FailSlope;
    if (!std::isfinite(s.normalDepth))
        return msg::FailNormalDepth;
    if (!std::isfinite(s.criticalDepth))
        return msg::FailCriticalDepth;
    const int count = s.profile.count;
    if (!AllFinite(s.profile.x, count) || !AllFinite(s.profile.y, count)) {
        return msg::FailProfile;
    }
    if (!AllFinite(s.profile.v, count))
        return msg::FailVelocity;
    if (!std::isfinite(s.hwEl) || !std::isfinite(s.headLoss) || !std::isfinite(s.freeboard)) {
        return msg::FailHeadwater;
    }
    return nullptr;
}

// The barrel at one discharge, with its inlet rating where the caller has
// built it, otherwise built here if the regime asks for it.
DischargeSolution SolveWith(const Culvert& culvert, const InletRating* rating, double q,
                            double tailwaterHeadEl) {
    DischargeSolution solution;
    solution.q = q;
    solution.twHeadEl = tailwaterHeadEl;
    DischargeFlow flow;
    flow.q = q;
    flow.tw = tailwaterHeadEl;
    const double rise = culvert.Rise;

    solution.slope = (culvert.UsInvertEl - culvert.DsInvertEl) / culvert.CulvLength;
    const FoundDepth normal = NormalDepth(culvert, flow.q, solution.slope);
    const FoundDepth critical = CriticalDepth(culvert, flow.q);
    solution.normalDepth = normal.depth;
    solution.criticalDepth = critical.depth;
    solution.fallbacks.Add(normal.fallbacks);
    solution.fallbacks.Add(critical.fallbacks);
    flow.slope = solution.slope;
    flow.yn = solution.normalDepth;
    flow.yc = solution.criticalDepth;

    // Regimes in order: a tailwater above the inlet soffit fills the barrel;
    // normal depth below critical makes the slope steep; otherwise it is mild.
    DischargeSolver solver(culvert, rating, flow, solution);
    if (flow.tw > culvert.UsInvertEl + rise) {
        solver.FullFlow();
    } else if (flow.yn < flow.yc) {
        solver.SteepSlopeProfile();
    } else {
        solver.MildSlopeProfile();
    }
    solution.headLoss = solution.hwEl - flow.tw;
    if (solution.headLoss < 0) {
        solution.headLoss = 0;
    }
    solution.freeboard = culvert.UsInvertEl + rise - solution.hwEl;

    solution.failure = solver.Failure() != nullptr ? solver.Failure() : NonFiniteResult(solution);
    return solution;
}

}  // namespace

DischargeSolution SolveBarrel(const Culvert& culvert, double q, double tailwaterHeadEl) {
    return SolveWith(culvert, nullptr, q, tailwaterHeadEl);
}

DischargeSolution PreparedBarrel::Solve(double q, double tailwaterHeadEl) const {
    return SolveWith(culvert_, &rating_, q, tailwaterHeadEl);
}

}  // namespace brookpass
