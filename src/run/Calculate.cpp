#include "run/Calculate.h"

#include "forms/Validate.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Tailwater.h"
#include "model/Messages.h"

namespace brookpass {

CommandOutcome ReadCulvertFormCommand(const CulvertFormText& form, Project& project,
                                      ViewState& view) {
    ReadCulvertForm(form, project, view);
    return InputOutcome(view);
}

CommandOutcome CalculateResults(const CulvertFormText& form, Project& project, RunResults& results,
                                ViewState& view) {
    const CommandOutcome read = ReadCulvertFormCommand(form, project, view);
    if (!read.ok()) {
        return read;
    }
    return RunProject(project, results, view);
}

CommandOutcome RunProject(Project& project, RunResults& results, ViewState& view) {
    ValidateInput(project, view);
    if (view.InputErrCount != 0) {
        return InputOutcome(view);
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
    for (int q = 1; q <= project.NumQ; ++q) {
        solved.CurQ = static_cast<Int16>(q);
        const SolveOutcome outcome = SolveDischarge(project, solved);
        if (!outcome.ok) {
            return CalculationFailure(outcome.message);
        }
        RecordResults(solved);
    }
    results = solved;
    view.RatYType = Quantity::HWEl;
    view.ProfPlotQ = 1;
    return {};
}

}  // namespace brookpass
