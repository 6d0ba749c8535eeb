// The three records shared by the whole program: the open project's inputs,
// the last run's results and the view state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Quantity.h"

namespace brookpass {

using Int16 = std::int16_t;

// Data arrays are indexed from 1 as the engineer counts them (discharge 1..5,
// pair 1..20, point 1..20); element 0 is never used.
constexpr int MaxDischarges = 5;
constexpr int MaxPairs = 20;
// The station rule gives up to 21 stations for some lengths (49.21 m, for
// example); every one of them is kept.
constexpr int MaxStations = 21;
// Working arrays of the engine have room for 30 entries.
constexpr int WorkSize = 30;

template <int N>
using RealArray = std::array<double, N + 1>;

enum ShapeCodes : Int16 {
    ShapeRound = 1,
    ShapeEllipse = 2,
    ShapeArch = 3,
    ShapeBox = 4,
    ShapeUser = 5
};
enum RoughTypes : Int16 { RoughManning = 1, RoughDarcy = 2, RoughHeight = 3 };
enum TWMethods : Int16 { TWCalculated = 1, TWSpecified = 2 };
enum ChnShapes : Int16 { ChnRectangular = 1, ChnTrapezoidal = 2, ChnUser = 3 };

struct Project {
    Int16 TWMethod = 0;                      // 1 calculated as normal flow, 2 specified
    Int16 NumQ = 0;                          // discharges entered, 0..5
    Int16 ChnShape = 0;                      // 1 rectangular, 2 trapezoidal, 3 user defined
    double ChnBedWidth = 0;                  // m
    double ChnBedEl = 0;                     // m
    double ChnSideSlope = 0;                 // horizontal per vertical
    double ChnSlope = 0;                     // m/m
    Int16 UserChnCount = 0;                  // pairs in use, 0..20
    double ChnRough = 0;                     // n, f or k (m) by ChnRoughType
    RealArray<MaxPairs> UserChnTopWidth{};   // m
    RealArray<MaxPairs> UserChnDepth{};      // m
    double UsInvertEl = 0;                   // m
    double DsInvertEl = 0;                   // m
    double CulvLength = 0;                   // m, along the barrel
    double CulvRough = 0;                    // n, f or k (m) by CulvRoughType
    double EntLossCoeff = 0;                 // 0..1
    double ExitLossCoeff = 0;                // 0..1
    RealArray<MaxDischarges> Discharge{};    // cms
    RealArray<MaxDischarges> TWHeadEl{};     // m, a head: includes the channel velocity head
    double Rise = 0;                         // m; User Defined: depth of the last pair
    double Span = 0;                         // m (Ellipse, Arch, Box)
    double TopRadius = 0;                    // m (Ellipse)
    Int16 ShapeCode = 0;                     // 1 Round .. 5 User Defined
    std::string ShapeName;                   // kept with ShapeCode
    RealArray<MaxPairs> UserCulvDepth{};     // m, rising from 0 at pair 1
    RealArray<MaxPairs> UserCulvTopWidth{};  // m
    Int16 UserCulvCount = 0;                 // pairs in use, 0..20
    std::string ProjectDesc;
    Int16 CulvRoughType = 0;  // 1 Manning n, 2 Darcy f, 3 roughness height k
    Int16 ChnRoughType = 0;   // 1 n, 2 f, 3 k
    // Key of the inlet configuration checked by the standard inlet-control
    // equations; empty for none, the check being off.
    std::string InletConfig;

    bool operator==(const Project&) const = default;
};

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

struct RunResults {
    // The discharge being solved; the stations are common to all discharges.
    RealArray<WorkSize> ProfX{};  // m from the outlet upstream
    RealArray<WorkSize> ProfY{};  // m, depths at ProfX
    RealArray<WorkSize> ProfV{};  // m/s, velocities at ProfX
    Int16 ProfCount = 0;          // stations in use, at most MaxStations
    Int16 CurQ = 0;               // discharge being solved, 1..NumQ
    double HWEl = 0;              // m, headwater
    double NormDepth = 0;         // m
    double CritDepth = 0;         // m
    std::string FlowDesc;
    double CulvSlope = 0;  // m/m
    double Freeboard = 0;  // m
    double HeadLoss = 0;   // m
    FallbackSet Fallbacks;

    // One slot per discharge, 1..5.
    std::array<std::string, MaxDischarges + 1> ResFlowDesc{};
    RealArray<MaxDischarges> ResFreeboard{};  // m
    RealArray<MaxDischarges> ResNormDepth{};  // m
    RealArray<MaxDischarges> ResCritDepth{};  // m
    RealArray<MaxDischarges> ResHeadLoss{};   // m
    RealArray<MaxDischarges> ResHWEl{};       // m
    RealArray<MaxDischarges> ResProfCount{};  // whole number held as a real
    std::array<RealArray<MaxDischarges>, MaxStations + 1> ResProfV{};  // [point][q], m/s
    std::array<RealArray<MaxDischarges>, MaxStations + 1> ResProfY{};  // [point][q], m
    std::array<FallbackSet, MaxDischarges + 1> ResFallbacks{};
};

enum ActiveViews : Int16 {
    ViewNone = 0,
    ViewResultsTable = 1,
    ViewProfilePlot = 2,
    ViewRatingCurve = 3,
    ViewSummary = 4,
    ViewPerformanceCurve = 5
};
constexpr int RatingQuantities = Quantities.size();

struct ViewState {
    Int16 ResTabOpen = 0;
    Int16 ProfPlotOpen = 0;
    Int16 RatPlotOpen = 0;
    Int16 SummaryOpen = 0;
    Int16 CurvePlotOpen = 0;
    std::string CurFileName;  // empty for a new project
    Int16 InputErrCount = 0;
    Int16 UserDataTarget = 0;  // 0 culvert, 1 D/S channel
    std::string InputErrMsg;
    Int16 OutputMode = 0;  // 1 output, 0 input
    Int16 ActiveView = 0;  // ActiveViews
    Quantity RatYType{};   // the rating curve's, 1..8
    Int16 ProfPlotQ = 0;   // 1..5
    std::array<std::string, RatingQuantities + 1> RatYNames{};
    // Set once the project was opened from a file or read from a form: its
    // zeros are values, and the boxes whose rules accept 0 show one as " 0".
    // A new project's boxes stay blank.
    bool StoredZerosShown = false;
    // The performance curve's "Allowable HW" box as typed: kept from run to
    // run of one project, never stored in the project file.
    std::string AllowableHWText;
};

// Gives a new project its defaults, its zeros shown as blank boxes. Leaves
// RunResults and the view fields ActiveView, UserDataTarget and InputErrMsg
// as they are. TopRadius is cleared
// with Rise and Span, so a new project never shows an old top radius.
void ResetProject(Project& project, ViewState& view);

// Copies the solution of discharge CurQ into its slot of the results.
void RecordResults(RunResults& results);

}  // namespace brookpass
