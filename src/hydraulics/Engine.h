// The engine's one entrance: a barrel solved at a discharge and a tailwater.
#pragma once

#include "model/Solution.h"

namespace brookpass {

// Solves the barrel at discharge q (cms) with the tailwater head
// tailwaterHeadEl (m): slope, normal and critical depth, regime and
// governing control, profile, headwater, head loss and freeboard, and the
// fallbacks the method took. The working profiles are made for the call and
// dropped with it: nothing passes from one call to the next, and barrels can
// be solved side by side. Where the method fails, or a number is not finite,
// the solution's failure names what went wrong.
DischargeSolution SolveBarrel(const Culvert& culvert, double q, double tailwaterHeadEl);

// The head above the U/S invert, m, that the method's inlet rating (the
// entrance as a weir, then as an orifice) needs to pass q, on any slope: what
// the method itself uses where the inlet controls.
double InletRatingHead(const Culvert& culvert, double q);

}  // namespace brookpass
