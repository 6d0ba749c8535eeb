// The calculation run: the culvert form is read, the project checked, the
// tailwater computed and every discharge solved into the results. The desktop
// program wraps it with its busy pointer, mode switch and message box.
#pragma once

#include <optional>

#include "forms/FormReaders.h"
#include "hydraulics/Engine.h"
#include "model/Outcome.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

// What physics guarantees of any solved discharge, whatever the method's
// iterations did: water enters over the inlet invert (the headwater is not
// below it), the profile depths lie between 0 and the rise, the normal and
// critical depths and the profile velocities are above 0; a rounding of
// 1e-9 m is allowed. The first check the solution fails, or nothing.
const char* FailedPhysicalCheck(const Culvert& culvert, const DischargeSolution& solution);

// Reads the culvert geometry form into the project: an "Input Error" naming
// the first box that is not a number. A form read whole makes the project's
// zeros the user's values (document.StoredZerosShown). The run and the file
// commands' Save both begin with it.
CommandOutcome ReadCulvertFormCommand(const CulvertFormText& form, Project& project,
                                      ProjectDocument& document);

// Reads the culvert geometry form into the project, then runs the project.
// A box that is not a number stops the run before the project is checked.
CommandOutcome CalculateResults(const CulvertFormText& form, Project& project,
                                ProjectDocument& document, RunResults& results);

// Runs the project as it stands (the batch runner has no form to read):
// validation, then the tailwater when it is calculated, then every discharge
// in turn. On success the results hold every discharge, and the caller
// switches to output mode and shows the results table. A discharge whose solution breaks what
// physics guarantees (FailedPhysicalCheck) is a failure as much as one the
// engine could not solve. A failure leaves the results as they were before
// the run, so nothing half-solved can be shown; the message names the first
// discharge that failed and what failed.
CommandOutcome RunProject(Project& project, RunResults& results);
// The same, handing back the barrel prepared as the run solved it (empty
// after a failure), so that what is derived from the results, the summary,
// need not build its inlet rating again.
CommandOutcome RunProject(Project& project, RunResults& results,
                          std::optional<PreparedBarrel>& barrel);

}  // namespace brookpass
