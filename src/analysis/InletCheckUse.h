// The independent inlet-control check applied to a project: the headwater
// its inlet configuration needs at each of its discharges.
#pragma once

#include <optional>

#include "model/Project.h"

namespace brookpass {

// The check of discharge q (1..NumQ) of the project.
std::optional<double> InletCheckHWEl(const Project& project, int q);

}  // namespace brookpass
