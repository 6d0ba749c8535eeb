// The Calc TW command of the boundary conditions form: read the discharges
// and the channel, compute every tailwater head and show it.
#pragma once

#include <array>
#include <string>

#include "forms/FormReaders.h"
#include "model/Outcome.h"
#include "model/Project.h"

namespace brookpass {

// Reads the form's discharges and channel fields into the project and
// computes the tailwater heads; `texts` become those of the five tailwater
// boxes ("0.000" in the project's units for discharges 1..NumQ, empty after
// them). A failure is an "Input Error" and leaves `texts` as they were.
// Fields read whole make the project's zeros the user's values
// (document.StoredZerosShown).
CommandOutcome CalcTWCommand(const BoundaryFormText& form, Project& project,
                             ProjectDocument& document,
                             std::array<std::string, MaxDischarges>& texts);

}  // namespace brookpass
