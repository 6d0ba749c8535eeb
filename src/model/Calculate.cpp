/*
 * Carries a run from form text to finished results: read, validate, find tailwater if it is to be
 * calculated, then solve each discharge in turn. The first stage that fails ends the run with an
 * outcome holding its kind, title and message. A project that is already filled can enter at
 * RunProject.
 */
#include "model/Calculate.h"

#include "forms/Validate.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Tailwater.h"
#include "model/Messages.h"

namespace brookpass {
namespace {

RunOutcome InputFailure(const ViewState& view) {
    return {RunFailure::Input, msg::InputErrorTitle, view.InputErrMsg};
}

RunOutcome CalculationFailure(std::string message) {
    return {RunFailure::Calculation, msg::CalculationErrorTitle, std::move(message)};
}

}  // namespace

RunOutcome CalculateResults(const CulvertFormText& form, Project& project, RunResults& results,
                            ViewState& view) {
    ReadCulvertForm(form, project, view);
    // Unreadable input stops here, before validation sees the project.
    if (view.InputErrCount != 0) {
        return InputFailure(view);
    }
    return RunProject(project, results, view);
}

RunOutcome RunProject(Project& project, RunResults& results, ViewState& view) {
    ValidateInput(project, view);
    if (view.InputErrCount != 0) {
        return InputFailure(view);
    }
    // Otherwise the heads already in the project are used. Calculated heads stay in the project
    // even if a discharge fails later.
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
    for (int q = 1; q <= project.NumQ; ++q) {
        // SolveDischarge gets no index argument; CurQ tells it which discharge to solve.
        solved.CurQ = static_cast<Int16>(q);
        const SolveOutcome outcome = SolveDischarge(project, solved);
        if (!outcome.ok) {
            return CalculationFailure(outcome.message);
        }
        RecordResults(solved);
    }
    results = solved;
    // Plot choices return to 1 only after success, so a failed run keeps the current ones.
    view.RatYType = 1;
    view.ProfPlotQ = 1;
    return {};
}

}  // namespace brookpass
