// The calculation run: the culvert form is read, the project checked, the
// tailwater computed and every discharge solved into the results. The desktop
// program wraps it with its busy pointer, mode switch and message box.
#pragma once

#include "forms/FormReaders.h"
#include "model/Project.h"
#include "run/Outcome.h"

namespace brookpass {

// Reads the culvert geometry form into the project: an "Input Error" naming
// the first box that is not a number. The run and the file commands' Save
// both begin with it.
CommandOutcome ReadCulvertFormCommand(const CulvertFormText& form, Project& project,
                                      ViewState& view);

// Reads the culvert geometry form into the project, then runs the project.
// A box that is not a number stops the run before the project is checked.
CommandOutcome CalculateResults(const CulvertFormText& form, Project& project, RunResults& results,
                                ViewState& view);

// Runs the project as it stands (the batch runner has no form to read):
// validation, then the tailwater when it is calculated, then every discharge
// in turn. On success the results hold every discharge, RatYType and
// ProfPlotQ are the first of each, and the caller switches to output mode
// and shows the results table. A failure leaves the results as they were
// before the run, so nothing half-solved can be shown; the message names the
// first discharge that failed.
CommandOutcome RunProject(Project& project, RunResults& results, ViewState& view);

}  // namespace brookpass
