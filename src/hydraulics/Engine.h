// The per-discharge solution of a culvert: regime, water-surface profile and
// headwater. One engine object holds the working profiles of the method; it
// reads the project and writes the current-discharge fields of the results.
#pragma once

#include <string>

#include "hydraulics/Section.h"
#include "model/Project.h"

namespace brookpass {

// Depth and momentum-function value of a computed profile at a distance.
struct ProfilePoint {
    double depth = 0;     // m
    double momentum = 0;  // N
};

// Whether a discharge was solved, and if not, what failed, naming it.
struct SolveOutcome {
    bool ok = true;
    std::string message;
};

// "Discharge 2 (12.5 cms) could not be solved: " followed by what failed.
std::string DischargeFailureText(int index, double q, const char* what);

class CulvertEngine {
  public:
    CulvertEngine(const Project& project, RunResults& results);

    // Solves discharge CurQ of the results: slope, normal and critical depth,
    // regime, profile, headwater, head loss and freeboard.
    SolveOutcome SolveDischarge();

    // The method's steps, public so that each can be checked on its own.
    void ProfileStations();
    double OutletDepthFromTailwater();
    void StepProfile(double x0, double y0, double yEnd, int steps);
    ProfilePoint SubAt(double x) const;
    ProfilePoint SupAt(double x) const;
    void InletHeadwater();
    void FullFlow();
    double InletWeirFlow(double head) const;
    void BuildInletRating();
    void InletControlCheck();
    void MildSlopeProfile();
    void SteepSlopeProfile();
    void SubcriticalFromOutlet();
    void LocateJump();
    void BuildJumpProfile();
    double OrificeCoeff() const;

    // Working values, 1-based as the method numbers them.
    RealArray<WorkSize> StepX{}, StepY{}, StepM{};  // last StepProfile: m, m, N
    RealArray<WorkSize> SubX{}, SubY{}, SubM{};     // from the outlet upstream
    RealArray<WorkSize> SupX{}, SupY{}, SupM{};     // from the inlet downstream
    RealArray<12> InletRatingHead{};                // m above the U/S invert
    RealArray<12> InletRatingQ{};                   // cms
    double OutletDepth = 0;                         // m, may exceed the rise
    double FullLength = 0;                          // m of full barrel from the outlet
    double JumpX = 0;                               // m, toe of the jump from the outlet
    double JumpLength = 0;                          // m
    double JumpY1 = 0;                              // m, depth at the toe
    double JumpY2 = 0;                              // m, depth at the jump's downstream end

  private:
    double Q() const { return project_.Discharge[results_.CurQ]; }
    double TW() const { return project_.TWHeadEl[results_.CurQ]; }
    double Area(double depth) const { return AreaAt(project_, depth); }
    double Momentum(double depth) const { return MomentumFunction(project_, depth, Q()); }
    void StationsFromSub();
    void StationsFromSup();
    void VelocitiesAtStations();
    // Profile points filled from the last StepProfile into Sub or Sup.
    void CopySteps(RealArray<WorkSize>& x, RealArray<WorkSize>& y, RealArray<WorkSize>& m,
                   int first, int steps) const;

    // What went wrong in this discharge's method, if anything: a profile
    // whose distances or depths are not finite numbers would otherwise be
    // interpolated into plausible-looking but wrong depths.
    void RequireFinite(const RealArray<WorkSize>& x, const RealArray<WorkSize>& y);
    const char* failure_ = nullptr;

    const Project& project_;
    RunResults& results_;
};

}  // namespace brookpass
