// The range and consistency rules a project must pass before a run.
#pragma once

#include "model/Project.h"

namespace brookpass {

// Applies every rule in order: InputErrCount becomes the number of rules
// broken and InputErrMsg the message of the last one (it is left as it was
// when none is broken). An Ellipse whose span equals its rise gets the top
// radius of a circle, Span / 2, even though the run is refused.
void ValidateInput(Project& project, ViewState& view);

}  // namespace brookpass
