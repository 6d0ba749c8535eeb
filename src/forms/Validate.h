// The range and consistency rules a project must pass before a run.
#pragma once

#include "model/Outcome.h"
#include "model/Project.h"

namespace brookpass {

// Applies every rule in order: ok when none is broken, else an "Input Error"
// with the message of the last rule broken and the number broken. An Ellipse
// whose span equals its rise gets the top radius of a circle, Span / 2, even
// though the run is refused.
CommandOutcome ValidateInput(Project& project);

}  // namespace brookpass
