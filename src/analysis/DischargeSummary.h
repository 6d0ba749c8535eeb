// What governs each discharge of a run and what to watch in it: one record
// per discharge, worked out from the run's results alone (no second solve),
// with the warnings that apply to it, each from a rule of the table
// WarningRules (the engine's fallbacks among them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/GoverningHeadwater.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

struct DischargeSummary {
    double q = 0;  // cms
    std::string flowDesc;
    GoverningControl control = GoverningControl::Outlet;
    double hwDepth = 0;         // m, headwater above the inlet invert
    double hwOverD = 0;         // headwater depth over the rise
    double outletDepth = 0;     // m, at the downstream profile point
    double outletVelocity = 0;  // m/s, at the downstream profile point
    // V / (g A/T)^0.5 with the hydraulic depth A/T of the section at the
    // outlet depth; none where the barrel flows full and has no free surface.
    std::optional<double> outletFroude;
    double freeboard = 0;  // m, negative with the headwater above the soffit
    // The independent inlet-control check of the project's inlet
    // configuration: the headwater elevation it needs, m, and that less the
    // method's headwater, m; none without a configuration.
    std::optional<double> inletCheckHWEl;
    std::optional<double> inletCheckDiff;
    // The three headwaters and the one that governs, with its HW/D and
    // freeboard (m, negative above the soffit).
    GoverningHeadwater governing;
    double governingHwOverD = 0;
    double governingFreeboard = 0;
    // The tailwater as a water level, m: where it is calculated, the
    // channel's bed plus its normal depth (the head adds the velocity head),
    // with the mean velocity in the channel at that depth, m/s; where it is
    // specified, the head itself and no velocity.
    double twHeadEl = 0;
    double twLevelEl = 0;
    std::optional<double> channelVelocity;
    // The discharge's split at a crossing: the run's own record of it.
    CrossingFlow crossing;
    std::vector<std::string> warnings;
};

// The Froude number of the flow at a depth (m) and velocity (m/s) in the
// culvert section; none for a depth within the full tolerance of the rise.
std::optional<double> FroudeNumberAt(const Project& project, double depth, double velocity);

// HW/D above this is warned of.
constexpr double HighHeadwaterRatio = 1.5;

// One record for each discharge 1..NumQ, in the order entered; its numbers
// are SI, its warnings' sentences name theirs in `warningUnits`.
std::vector<DischargeSummary> SummarizeRun(const Project& project, const RunResults& results,
                                           UnitSystem warningUnits = UnitSystem::SI);
// The same with the barrel the run prepared, its inlet rating already built,
// the results being that run's; a barrel that is not the project's own is
// not used.
std::vector<DischargeSummary> SummarizeRun(const Project& project, const RunResults& results,
                                           const PreparedBarrel& barrel,
                                           UnitSystem warningUnits = UnitSystem::SI);

// Every warning of the run, discharge by discharge.
std::vector<std::string> RunWarnings(const std::vector<DischargeSummary>& summary);

}  // namespace brookpass
