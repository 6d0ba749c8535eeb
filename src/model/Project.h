// The open project's inputs (its barrel a value of its own) and the document
// that holds them; the last run's results are in Solution.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Quantity.h"
#include "model/Roadway.h"
#include "model/Units.h"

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
// A crossing has 1 to 99 identical barrels.
constexpr int MaxBarrels = 99;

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

// One barrel: its shape and size, roughness, inverts and length, entrance
// and exit losses, and the inlet configuration of its entrance. It is all
// the engine needs to solve the barrel at a discharge and a tailwater.
struct Culvert {
    double UsInvertEl = 0;                   // m
    double DsInvertEl = 0;                   // m
    double CulvLength = 0;                   // m, along the barrel
    double CulvRough = 0;                    // n, f or k (m) by CulvRoughType
    Int16 CulvRoughType = 0;                 // 1 Manning n, 2 Darcy f, 3 roughness height k
    double EntLossCoeff = 0;                 // 0..1
    double ExitLossCoeff = 0;                // 0..1
    Int16 ShapeCode = 0;                     // 1 Round .. 5 User Defined
    double Rise = 0;                         // m; User Defined: depth of the last pair
    double Span = 0;                         // m (Ellipse, Arch, Box)
    double TopRadius = 0;                    // m (Ellipse)
    RealArray<MaxPairs> UserCulvDepth{};     // m, rising from 0 at pair 1
    RealArray<MaxPairs> UserCulvTopWidth{};  // m
    Int16 UserCulvCount = 0;                 // pairs in use, 0..20
    // Key of the inlet configuration checked by the standard inlet-control
    // equations; empty for none, the check being off.
    std::string InletConfig;

    bool operator==(const Culvert&) const = default;
};

// The inputs of a project: its barrel (whose fields it reads as its own),
// the downstream channel, the discharges with their tailwaters, and the
// description.
struct Project : Culvert {
    Int16 TWMethod = 0;                     // 1 calculated as normal flow, 2 specified
    Int16 NumQ = 0;                         // discharges entered, 0..5
    Int16 ChnShape = 0;                     // 1 rectangular, 2 trapezoidal, 3 user defined
    double ChnBedWidth = 0;                 // m
    double ChnBedEl = 0;                    // m
    double ChnSideSlope = 0;                // horizontal per vertical
    double ChnSlope = 0;                    // m/m
    Int16 UserChnCount = 0;                 // pairs in use, 0..20
    double ChnRough = 0;                    // n, f or k (m) by ChnRoughType
    RealArray<MaxPairs> UserChnTopWidth{};  // m
    RealArray<MaxPairs> UserChnDepth{};     // m
    RealArray<MaxDischarges> Discharge{};   // cms
    RealArray<MaxDischarges> TWHeadEl{};    // m, a head: includes the channel velocity head
    std::string ShapeName;                  // kept with ShapeCode
    std::string ProjectDesc;
    Int16 ChnRoughType = 0;  // 1 n, 2 f, 3 k
    // The outlet velocity the downstream channel stands without scour
    // protection, m/s; none when the user has not set one, and then no
    // discharge is judged against it.
    std::optional<double> MaxOutletVelocity;
    // Identical barrels side by side, each carrying an equal share of the
    // culvert's discharge; 1 to MaxBarrels.
    int Barrels = 1;
    // The road over the crossing; its overtopping off, the barrels carry
    // every discharge.
    Roadway Road;
    // The units the project is shown, typed and stored in; every number
    // above is SI all the same, converted where it comes in and goes out.
    UnitSystem Units = UnitSystem::SI;

    bool operator==(const Project&) const = default;
};

constexpr int RatingQuantities = Quantities.size();

// The open project as a document: the file it came from and whether its
// zeros are values.
struct ProjectDocument {
    std::string CurFileName;  // empty for a new project
    // Set once the project was opened from a file or read from a form: its
    // zeros are values, and the boxes whose rules accept 0 show one as " 0".
    // A new project's boxes stay blank.
    bool StoredZerosShown = false;
};

// Gives a new project its defaults, its zeros shown as blank boxes. TopRadius
// is cleared with Rise and Span, so a new project never shows an old top
// radius.
void ResetProject(Project& project);
// The same, and the document becomes a new one: no file, blank zeros.
void ResetProject(Project& project, ProjectDocument& document);
// Whether the project is a crossing: more than one barrel, or a road that
// may be overtopped. Otherwise every output is that of one barrel.
bool IsCrossing(const Project& project);

}  // namespace brookpass
