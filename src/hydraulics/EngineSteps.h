// The steps of the per-discharge method, for the engine's own files and its
// tests. Each step takes what it reads and returns what it computes; the
// regimes that chain them work in a DischargeSolver made for one discharge.
// Distances run from the outlet (x = 0) upstream to the inlet (x = CulvLength).
#pragma once

#include <array>
#include <cstdint>

#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Friction.h"
#include "hydraulics/Section.h"
#include "model/Solution.h"

namespace brookpass {

// One discharge as the steps read it.
struct DischargeFlow {
    double q = 0;      // cms
    double tw = 0;     // m, tailwater head
    double slope = 0;  // m/m, culvert slope
    double yn = 0;     // m, normal depth
    double yc = 0;     // m, critical depth
};

// How a computed point's momentum function is had: most points of a steep
// slope's profiles are never read by the jump search, and the centroid
// integration of each one costs more than the rest of its step, so a point
// may leave it to be worked out where it is read.
enum class PointMomentum : std::uint8_t {
    Known,     // m holds it
    Function,  // MomentumFunction at the point's depth
    Stepped,   // as the direct step method writes it: thrust plus q times q / A
};

// A profile computed point by point, 1-based as the method numbers it.
struct ComputedProfile {
    RealArray<WorkSize> x{};  // m from the outlet
    RealArray<WorkSize> y{};  // m, depth
    RealArray<WorkSize> m{};  // N, momentum function where momentum[i] is Known
    std::array<PointMomentum, WorkSize + 1> momentum{};
};

// Works out the momentum function of point i where it was left to be read,
// exactly as the step that made the point would have: q is the profile's
// discharge.
void ResolveMomentum(const Culvert& culvert, double q, ComputedProfile& profile, int i);

// Depth and momentum-function value of a computed profile at a distance.
struct ProfilePoint {
    double depth = 0;     // m
    double momentum = 0;  // N
};

// The points of one direct step computation, 1..steps.
struct SteppedProfile {
    ComputedProfile points;
    // A rising profile met a mean friction slope at or below the bed slope:
    // from there on its points repeat the last distance at the rise.
    bool stoppedFull = false;
};

// Outlet depth, m, that balances the energy across the outlet,
// y + (1 - Kx) V2 / 2g = TW - DS invert, by Newton's method; not converged
// when no depth of the barrel balances the tailwater. It may exceed the
// rise, the excess being pressure head above the soffit.
Solved OutletDepthFromTailwater(const Culvert& culvert, double q, double tw);

// Whether a step computation works out the momentum function at its points:
// only the steep slope's jump search reads it, and it is most of a step's cost.
// Deferred points leave it to ResolveMomentum, with the same result.
enum class StepMomentum : std::uint8_t { Skip, Defer, Compute };

// Direct step method from depth y0 at x0 towards yEnd in equal depth steps;
// the points' momentum is 0 where it is skipped.
SteppedProfile StepProfile(const Culvert& culvert, double q, double slope, double x0, double y0,
                           double yEnd, int steps, StepMomentum momentum = StepMomentum::Compute);

// The profile computed from the outlet upstream (points by rising x) and the
// one computed from the inlet downstream (points by falling x), at x. The
// momentum read is the points' m as it stands.
ProfilePoint SubAt(const ComputedProfile& sub, double x);
ProfilePoint SupAt(const ComputedProfile& sup, double x);
// The same, the momentum of the points read worked out first where it was
// left to be read (q, the profile's discharge).
ProfilePoint SubAt(const Culvert& culvert, double q, ComputedProfile& sub, double x);
ProfilePoint SupAt(const Culvert& culvert, double q, ComputedProfile& sup, double x);

// The S2 curve from critical depth at the inlet, downstream; its points'
// momentum is left to be read (ResolveMomentum).
struct SupercriticalProfile {
    ComputedProfile points;
    FlowRegime regime = FlowRegime::S2;  // S2Normal or S2
    FallbackSet fallbacks;
};
SupercriticalProfile SupercriticalFromInlet(const Culvert& culvert, const DischargeFlow& flow);

// The S1 curve from the outlet up to just above critical depth; a submerged
// outlet keeps the barrel full over the first fullLength metres. The points
// above the full part leave their momentum to be read.
struct SubcriticalProfile {
    ComputedProfile points;
    double fullLength = 0;  // m
    FallbackSet fallbacks;
};
SubcriticalProfile SubcriticalFromOutlet(const Culvert& culvert, const DischargeFlow& flow,
                                         double outletDepth);

// Where a hydraulic jump stands between the two profiles of a steep slope;
// the momentum the search reads is worked out in its own copies of them.
struct JumpLocation {
    double x = 0;          // m, toe of the jump from the outlet; below 0 when there is none
    double length = 0;     // m
    double y1 = 0;         // m, depth at the toe
    double y2 = 0;         // m, depth at the jump's downstream end
    bool tooLong = false;  // the barrel is too long to search
};
JumpLocation LocateJump(const Culvert& culvert, const DischargeFlow& flow, ComputedProfile sub,
                        ComputedProfile sup);

// Discharge coefficient of the entrance running full.
double OrificeCoeff(double entLossCoeff);

// Discharge through the entrance as a weir, the water surface at `head`
// above the invert, not above the rise.
double InletWeirFlow(const Culvert& culvert, double head);
double InletWeirFlow(const CulvertSection& section, double head);

// The whole rating, or (reach, cms) its weir points up to the first whose
// discharge reaches `reach`.
InletRating BuildInletRating(const Culvert& culvert, double reach = HUGE_VAL);

// Head above the U/S invert, m, that passes q through the entrance, and
// whether the orifice part of the rating gave it. The rating is the culvert's,
// whose section gives the weir points the rating left out.
struct InletHead {
    double head = 0;
    bool orificeUsed = false;
};
InletHead InletControlHead(const Culvert& culvert, const InletRating& rating, double q);

// Points 1..count of a step computation into points first.. of a profile.
void CopySteps(const SteppedProfile& steps, ComputedProfile& into, int first, int count);

// One discharge's regime: it chains the steps on profiles of its own and
// writes its solution, the fallbacks among them.
class DischargeSolver {
  public:
    // The rating may be null: a steep slope then builds the barrel's own.
    DischargeSolver(const Culvert& culvert, const InletRating* rating, const DischargeFlow& flow,
                    DischargeSolution& solution);

    void FullFlow();
    void MildSlopeProfile();
    void SteepSlopeProfile();

    // The text of what went wrong in the method, or nullptr.
    const char* Failure() const { return failure_; }

  private:
    double Area(double depth) const { return section_.AreaAt(depth); }
    double Momentum(double depth) const { return MomentumFunction(culvert_, depth, flow_.q); }
    double TailwaterOutletDepth();
    SteppedProfile Steps(double x0, double y0, double yEnd, int steps);
    void ProfileStations();
    void StationsFromSub(const ComputedProfile& sub);
    void StationsFromSup(const ComputedProfile& sup);
    void JumpStations(const ComputedProfile& sub, const ComputedProfile& sup,
                      const JumpLocation& jump);
    void InletHeadwater();
    void InletControlCheck();
    void VelocitiesAtStations();
    // A profile whose distances or depths are not finite numbers would
    // otherwise be interpolated into plausible-looking but wrong depths.
    bool RequireFinite(const ComputedProfile& profile);

    const Culvert& culvert_;
    // The culvert's section, its shape's constants worked out once for the
    // discharge.
    const CulvertSection section_;
    const InletRating* rating_;
    const DischargeFlow flow_;
    DischargeSolution& solution_;
    const char* failure_ = nullptr;
};

}  // namespace brookpass
