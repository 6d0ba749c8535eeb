#include <cmath>

#include "hydraulics/Engine.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

bool AllFinite(const RealArray<WorkSize>& values, int count) {
    for (int i = 1; i <= count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

SolveOutcome SolveDischarge(const Project& project, RunResults& results) {
    const int index = results.CurQ;
    DischargeFlow flow;
    flow.q = project.Discharge[index];
    flow.tw = project.TWHeadEl[index];
    const double rise = project.Rise;

    // Every current-discharge field is written afresh.
    results.ProfX.fill(0);
    results.ProfY.fill(0);
    results.ProfV.fill(0);
    results.ProfCount = 0;
    results.HWEl = 0;
    results.FlowDesc.clear();
    results.Fallbacks = {};
    results.CulvSlope = (project.UsInvertEl - project.DsInvertEl) / project.CulvLength;
    const FoundDepth normal = NormalDepth(project, flow.q, results.CulvSlope);
    const FoundDepth critical = CriticalDepth(project, flow.q);
    results.NormDepth = normal.depth;
    results.CritDepth = critical.depth;
    results.Fallbacks.Add(normal.fallbacks);
    results.Fallbacks.Add(critical.fallbacks);
    flow.slope = results.CulvSlope;
    flow.yn = results.NormDepth;
    flow.yc = results.CritDepth;

    // Regimes in order: a tailwater above the inlet soffit fills the barrel;
    // normal depth below critical makes the slope steep; otherwise it is mild.
    DischargeSolver solver(project, flow, results);
    if (flow.tw > project.UsInvertEl + rise) {
        solver.FullFlow();
    } else if (flow.yn < flow.yc) {
        solver.SteepSlopeProfile();
    } else {
        solver.MildSlopeProfile();
    }
    results.HeadLoss = results.HWEl - flow.tw;
    if (results.HeadLoss < 0) {
        results.HeadLoss = 0;
    }
    results.Freeboard = project.UsInvertEl + rise - results.HWEl;

    // The method has no guard of its own against geometry that makes a
    // formula undefined; nothing that is not a finite number leaves here.
    const auto fail = [&](const char* what) {
        return SolveOutcome{false, msg::DischargeFailure(index, flow.q, what)};
    };
    if (solver.Failure() != nullptr)
        return fail(solver.Failure());
    if (!std::isfinite(results.CulvSlope))
        return fail(msg::FailSlope);
    if (!std::isfinite(results.NormDepth))
        return fail(msg::FailNormalDepth);
    if (!std::isfinite(results.CritDepth))
        return fail(msg::FailCriticalDepth);
    const int count = results.ProfCount;
    if (!AllFinite(results.ProfX, count) || !AllFinite(results.ProfY, count)) {
        return fail(msg::FailProfile);
    }
    if (!AllFinite(results.ProfV, count))
        return fail(msg::FailVelocity);
    if (!std::isfinite(results.HWEl) || !std::isfinite(results.HeadLoss) ||
        !std::isfinite(results.Freeboard)) {
        return fail(msg::FailHeadwater);
    }
    return {};
}

}  // namespace brookpass
