// Checks on the results of a solved run that hold for every culvert: the
// fuzz targets, the soak and the tests share them.
#pragma once

#include <string>
#include <vector>

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

struct Violation {
    std::string kind;    // what is wrong, the same text for every case of it
    std::string detail;  // which discharge, and the numbers
};

// Whether the text is one of the flow descriptions the engine gives, with
// " Inlet Control" only after a steep-slope one.
bool IsKnownFlowDescription(const std::string& flowDesc);

// Every reported number finite and every flow description known.
std::vector<Violation> FiniteViolations(const Project& project, const RunResults& results);

// The physical bounds, after FiniteViolations: stations rising from 0 to the
// culvert length; normal, critical and profile depths between 0 and the
// rise; velocities above 0; head loss not negative; headwater not below the
// inlet invert; freeboard equal to soffit minus headwater.
std::vector<Violation> BoundViolations(const Project& project, const RunResults& results);

}  // namespace brookpass
