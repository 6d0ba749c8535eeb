#include <cmath>
#include <string>

#include "hydraulics/Engine.h"
#include "hydraulics/Friction.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

bool AllFinite(const RealArray<WorkSize>& values, int count = 20) {
    for (int i = 1; i <= count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

CulvertEngine::CulvertEngine(const Project& project, RunResults& results)
    : project_(project), results_(results) {}

void CulvertEngine::RequireFinite(const RealArray<WorkSize>& x, const RealArray<WorkSize>& y) {
    if (failure_ == nullptr && !(AllFinite(x) && AllFinite(y))) {
        failure_ = msg::FailProfile;
    }
}

SolveOutcome CulvertEngine::SolveDischarge() {
    const double q = Q();
    const double tw = TW();
    const double rise = project_.Rise;
    results_.CulvSlope = (project_.UsInvertEl - project_.DsInvertEl) / project_.CulvLength;
    results_.NormDepth = NormalDepth(project_, q, results_.CulvSlope);
    results_.CritDepth = CriticalDepth(project_, q);
    failure_ = nullptr;

    // Regimes in order: a tailwater above the inlet soffit fills the barrel;
    // normal depth below critical makes the slope steep; otherwise it is mild.
    if (tw > project_.UsInvertEl + rise) {
        FullFlow();
    } else if (results_.NormDepth < results_.CritDepth) {
        SteepSlopeProfile();
    } else {
        MildSlopeProfile();
    }
    results_.HeadLoss = results_.HWEl - tw;
    if (results_.HeadLoss < 0) {
        results_.HeadLoss = 0;
    }
    results_.Freeboard = project_.UsInvertEl + rise - results_.HWEl;

    // The method has no guard of its own against geometry that makes a
    // formula undefined; nothing that is not a finite number leaves here.
    const auto fail = [&](const char* what) {
        return SolveOutcome{false, DischargeFailureText(results_.CurQ, q, what)};
    };
    if (failure_ != nullptr)
        return fail(failure_);
    if (!std::isfinite(results_.CulvSlope))
        return fail(msg::FailSlope);
    if (!std::isfinite(results_.NormDepth))
        return fail(msg::FailNormalDepth);
    if (!std::isfinite(results_.CritDepth))
        return fail(msg::FailCriticalDepth);
    const int count = results_.ProfCount;
    if (!AllFinite(results_.ProfX, count) || !AllFinite(results_.ProfY, count)) {
        return fail(msg::FailProfile);
    }
    if (!AllFinite(results_.ProfV, count))
        return fail(msg::FailVelocity);
    if (!std::isfinite(results_.HWEl) || !std::isfinite(results_.HeadLoss) ||
        !std::isfinite(results_.Freeboard)) {
        return fail(msg::FailHeadwater);
    }
    return {};
}

std::string DischargeFailureText(int index, double q, const char* what) {
    return std::string(msg::FailDischargePrefix) + PaddedNumberText(index) + " (" +
           PlainNumberText(q) + " cms)" + msg::FailDischargeMiddle + what;
}

}  // namespace brookpass
