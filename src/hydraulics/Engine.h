// The engine's one entrance: a barrel solved at a discharge and a tailwater.
#pragma once

#include <cmath>

#include "hydraulics/Constants.h"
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

// The method's inlet rating of one barrel: the discharge its entrance passes
// as a weir at head 0 and at ten heads up to the rise, then as an orifice at
// one and a half rises. It depends on the section and the entrance loss
// alone, never on the discharge. The weir points above weirBuilt may be left
// out (q 0): a discharge whose scan reaches them works them out as it goes,
// to the same numbers.
struct InletRating {
    RealArray<InletRatingPoints> head{};  // m above the U/S invert, every point
    RealArray<InletRatingPoints> q{};     // cms, points 1..weirBuilt and the orifice point
    int weirBuilt = WeirRatingPoints;
    double orificeArea = 0;        // m2, the orifice coefficient times the full area
    double fullCentroidDepth = 0;  // m, of the full section below the soffit
};

// One barrel made ready to be solved at many discharges: its inlet rating,
// which costs as much as the rest of a discharge's solution, is built once
// here rather than at every discharge. Solve and InletRatingHead give, bit
// for bit, what SolveBarrel and the free InletRatingHead give for the barrel.
// The barrel is copied in, so the rating always belongs to it. `reach` is the
// largest discharge (cms) the caller means to ask about: the rating's weir
// points are built up to the first whose discharge reaches it, and a larger
// discharge works out the points above at each asking. Whatever the reach,
// every answer is the same; nothing is built after construction, so a
// prepared barrel may be read from several threads at once.
class PreparedBarrel {
  public:
    explicit PreparedBarrel(const Culvert& culvert, double reach = HUGE_VAL);

    const Culvert& culvert() const { return culvert_; }
    DischargeSolution Solve(double q, double tailwaterHeadEl) const;
    double InletRatingHead(double q) const;

  private:
    Culvert culvert_;
    InletRating rating_;
};

}  // namespace brookpass
