// The independent inlet-control check applied to a project: the headwater
// its inlet configuration needs at each of its discharges, and the warning
// where that lies above the method's own headwater.
#pragma once

#include <optional>
#include <string>

#include "model/Project.h"

namespace brookpass {

// m: the check warns when its headwater lies more than this above the
// method's own.
constexpr double InletCheckWarnMargin = 0.05;

// The check of discharge q (1..NumQ) of the project.
std::optional<double> InletCheckHWEl(const Project& project, int q);

// The warning for discharge q when the check's headwater lies more than the
// margin above the method's headwater hwEl (m); none otherwise.
std::optional<std::string> InletCheckWarning(const Project& project, int q, double hwEl);

}  // namespace brookpass
