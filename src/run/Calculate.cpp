#include "run/Calculate.h"

#include <algorithm>
#include <utility>

#include "analysis/Crossing.h"
#include "forms/Validate.h"
#include "hydraulics/Tailwater.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

// The rounding that the checks of a solved discharge allow.
constexpr double RoundingAllowance = 1e-9;  // m

}  // namespace

const char* FailedPhysicalCheck(const Culvert& culvert, const DischargeSolution& s) {
    const BarrelProfile& profile = s.profile;
    if (s.hwEl < culvert.UsInvertEl - RoundingAllowance) {
        return msg::FailHeadwaterBelowInvert;
    }
    for (int i = 1; i <= profile.count; ++i) {
        if (profile.y[i] < -RoundingAllowance || profile.y[i] > culvert.Rise + RoundingAllowance) {
            return msg::FailProfileDepthRange;
        }
    }
    if (!(s.normalDepth > 0)) {
        return msg::FailNormalDepthNotPositive;
    }
    if (!(s.criticalDepth > 0)) {
        return msg::FailCriticalDepthNotPositive;
    }
    for (int i = 1; i <= profile.count; ++i) {
        if (!(profile.v[i] > 0)) {
            return msg::FailVelocityNotPositive;
        }
    }
    return nullptr;
}

CommandOutcome ReadCulvertFormCommand(const CulvertFormText& form, Project& project,
                                      ProjectDocument& document) {
    CommandOutcome read = ReadCulvertForm(form, project);
    if (read.ok()) {
        document.StoredZerosShown = true;
    }
    return read;
}

CommandOutcome CalculateResults(const CulvertFormText& form, Project& project,
                                ProjectDocument& document, RunResults& results) {
    const CommandOutcome read = ReadCulvertFormCommand(form, project, document);
    if (!read.ok()) {
        return read;
    }
    return RunProject(project, results);
}

CommandOutcome RunProject(Project& project, RunResults& results) {
    std::optional<PreparedBarrel> barrel;
    return RunProject(project, results, barrel);
}

CommandOutcome RunProject(Project& project, RunResults& results,
                          std::optional<PreparedBarrel>& barrel) {
    barrel.reset();
    const CommandOutcome valid = ValidateInput(project);
    if (!valid.ok()) {
        return valid;
    }
    if (project.TWMethod == TWCalculated) {
        const TailwaterOutcome tailwater = ComputeTailwater(project);
        if (!tailwater.ok) {
            const int i = tailwater.failedIndex;
            return CalculationFailure(
                msg::DischargeFailure(i, project.Discharge[i], msg::FailTailwater));
        }
    }
    // Solved into a copy: the results change only when every discharge is solved.
    RunResults solved = results;
    // After validation, which may complete the barrel's shape. No barrel of a
    // discharge's crossing, nor its summary, is asked about more than the
    // largest discharge.
    double largest = 0;
    for (int q = 1; q <= project.NumQ; ++q) {
        largest = std::max(largest, project.Discharge[q]);
    }
    barrel.emplace(project, largest);
    for (int q = 1; q <= project.NumQ; ++q) {
        // One barrel and no road: the crossing is the barrel at the whole
        // discharge, its solution exactly SolveBarrel's.
        CrossingSolution crossing = SolveCrossing(*barrel, project.Barrels, project.Road,
                                                  project.Discharge[q], project.TWHeadEl[q]);
        const char* what = !crossing.ok ? nullptr : FailedPhysicalCheck(project, crossing.barrel);
        if (!crossing.ok || what != nullptr) {
            const std::string why = crossing.ok ? std::string(what) : crossing.message;
            barrel.reset();
            return CalculationFailure(msg::DischargeFailure(q, project.Discharge[q], why.c_str()));
        }
        solved.crossings[q] = CrossingFlowOf(crossing, project.Road);
        solved[q] = std::move(crossing.barrel);
    }
    results = solved;
    return {};
}

}  // namespace brookpass
