// The table of geometric properties of the culvert section from invert to
// soffit: depth, area, wetted perimeter and top width (the hydraulic radius
// follows from the two).
#pragma once

#include "model/Project.h"
#include "model/Units.h"

namespace brookpass {

constexpr int XSMaxRows = 30;

struct XSTable {
    Int16 XSCount = 0;                  // rows in use, at most 26
    RealArray<XSMaxRows> XSDepth{};     // m above the invert
    RealArray<XSMaxRows> XSArea{};      // m2
    RealArray<XSMaxRows> XSPerim{};     // m
    RealArray<XSMaxRows> XSTopWidth{};  // m
    double XSStep = 0;                  // m
};

// Rows at 0, XSStep, 2 XSStep ... below the rise, then the full section at
// the rise. Returns false when a property is not a finite number (a shape
// whose geometry is undefined), leaving the table as it was. The table is
// SI; its step is a round depth in the units it is shown in (0.1 ft, not
// 0.1 m shown as 0.328 ft).
bool ComputeXSTable(const Culvert& culvert, XSTable& table, UnitSystem shownIn = UnitSystem::SI);

}  // namespace brookpass
