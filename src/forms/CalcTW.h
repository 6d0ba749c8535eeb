// The Calc TW command of the boundary conditions form: read the discharges
// and the channel, compute every tailwater head and show it.
#pragma once

#include <array>
#include <string>

#include "forms/FormReaders.h"
#include "model/Project.h"

namespace brookpass {

// Reads the form's discharges and channel fields into the project, computes
// the tailwater heads and returns the texts of the five tailwater boxes
// ("0.000" for discharges 1..NumQ, empty after them). On a failure the error
// slot holds its message (to be shown under "Input Error") and the returned
// texts are those the boxes had, left untouched.
std::array<std::string, MaxDischarges> CalcTWCommand(const BoundaryFormText& form, Project& project,
                                                     ViewState& view);

}  // namespace brookpass
