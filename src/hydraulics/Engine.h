// The per-discharge solution of a culvert: regime, water-surface profile and
// headwater. The calculation run's one entrance to the engine.
#pragma once

#include <string>

#include "model/Project.h"

namespace brookpass {

// Whether a discharge was solved, and if not, what failed, naming it.
struct SolveOutcome {
    bool ok = true;
    std::string message;
};

// Solves discharge CurQ of the results: slope, normal and critical depth,
// regime, profile, headwater, head loss and freeboard, and the fallbacks the
// method took, all written to the current-discharge fields. The working
// profiles are made for the discharge and dropped with it: nothing passes
// from one discharge to the next, and projects with results of their own can
// be solved side by side.
SolveOutcome SolveDischarge(const Project& project, RunResults& results);

}  // namespace brookpass
