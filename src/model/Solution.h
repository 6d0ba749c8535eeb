// What the engine gives for one barrel at one discharge and tailwater, and
// the last run's results, one such solution per discharge.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/CrossingFlow.h"
#include "model/Project.h"

namespace brookpass {

// Where the engine could not go its method's ordinary way for a discharge and
// took a fallback instead. None changes a number; each is kept so that what
// a result rests on can be told.
enum class Fallback : std::uint8_t {
    FreeOutfall = 1 << 0,            // no outlet depth balances the tailwater
    NormalDepthBisected = 1 << 1,    // Newton's method gave no normal depth
    CriticalDepthBisected = 1 << 2,  // Newton's method gave no critical depth
    NormalDepthAtRise = 1 << 3,      // more than the full barrel carries at uniform flow
    SteepAtNormalDepth = 1 << 4,     // critical within 1 % above normal depth: S2 laid at yn
    StepStoppedFull = 1 << 5,        // a rising step profile stopped, the barrel taken as full
    OrificeCoeffOne = 1 << 6,        // entrance loss below 0.04: orifice coefficient 1
};

// The fallbacks one discharge took.
struct FallbackSet {
    std::uint8_t bits = 0;
    void Add(Fallback fallback) { bits |= static_cast<std::uint8_t>(fallback); }
    void Add(FallbackSet other) { bits |= other.bits; }
    bool Has(Fallback fallback) const { return (bits & static_cast<std::uint8_t>(fallback)) != 0; }
    bool Empty() const { return bits == 0; }
    bool operator==(const FallbackSet&) const = default;
};

// The profile the barrel carries: the mild-slope ones (full flow among them),
// which the inlet never governs, then the steep-slope ones, which it may.
// Their display names are msg::FlowRegimeNames, in this order.
enum class FlowRegime : std::uint8_t {
    Full,
    FullM1Normal,
    FullM1,
    M1Normal,
    M1,
    Normal,
    M2Full,
    M2Normal,
    M2,
    S2Normal,
    S2,
    FullS1,
    S1,
    S1JumpS2,
};
inline constexpr int FlowRegimeCount = static_cast<int>(FlowRegime::S1JumpS2) + 1;

// What sets the headwater: the barrel and what lies downstream of it, or the
// entrance alone.
enum class GoverningControl : std::uint8_t { Outlet, Inlet };

// The regime's display name, followed by " Inlet Control" where the entrance
// governs: "S2 - Normal Inlet Control".
std::string FlowDescription(FlowRegime regime, GoverningControl control);
// The control that sets the headwater as the summary and the curve name it:
// the inlet wherever the flow passes through critical depth at the inlet (a
// profile whose inlet end is S2: "S2 - Normal", "S2", "S1 - Jump - S2") or
// the entrance's rating raised the headwater; the outlet otherwise. The
// engine's own `control` marks only the second, which its description names.
GoverningControl HeadwaterControl(FlowRegime regime, GoverningControl control);
// "inlet" or "outlet".
const char* ControlText(GoverningControl control);

// The water surface along the barrel at the stations, 1..count, from the
// outlet (x = 0) upstream; entries above count are 0.
struct BarrelProfile {
    RealArray<MaxStations> x{};  // m from the outlet
    RealArray<MaxStations> y{};  // m, depth
    RealArray<MaxStations> v{};  // m/s, mean velocity
    int count = 0;               // stations in use, at most MaxStations

    bool operator==(const BarrelProfile&) const = default;
};

// One barrel solved at one discharge and tailwater.
struct DischargeSolution {
    double q = 0;         // cms
    double twHeadEl = 0;  // m, the tailwater head it was solved for
    FlowRegime regime = FlowRegime::Full;
    GoverningControl control = GoverningControl::Outlet;
    double slope = 0;          // m/m, the barrel's
    double normalDepth = 0;    // m
    double criticalDepth = 0;  // m
    double hwEl = 0;           // m, headwater
    double headLoss = 0;       // m, headwater less tailwater, not below 0
    double freeboard = 0;      // m below the inlet soffit; negative above it
    BarrelProfile profile;
    FallbackSet fallbacks;
    // What went wrong in the method, naming it; nullptr when the discharge
    // was solved and every number is finite.
    const char* failure = nullptr;

    bool ok() const { return failure == nullptr; }
    std::string flowDescription() const { return FlowDescription(regime, control); }
    double outletDepth() const { return profile.y[1]; }
    double outletVelocity() const { return profile.v[1]; }
    // The velocity at the inlet: that of the profile's last point.
    double inletVelocity() const;

    bool operator==(const DischargeSolution&) const = default;
};

// The last run's results: the solution of each discharge 1..NumQ, as the
// project numbers them (slot 0 is never used).
struct RunResults {
    std::array<DischargeSolution, MaxDischarges + 1> discharges{};
    // Each discharge's split between the barrels and the road; the solution
    // above is one barrel at its share.
    std::array<CrossingFlow, MaxDischarges + 1> crossings{};
    const DischargeSolution& operator[](int q) const { return discharges[q]; }
    DischargeSolution& operator[](int q) { return discharges[q]; }
    // The stations, the same for every discharge since they follow from the
    // barrel's length alone: those of the first discharge.
    const BarrelProfile& Stations() const { return discharges[1].profile; }

    bool operator==(const RunResults&) const = default;
};

}  // namespace brookpass
