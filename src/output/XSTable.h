// The table of geometric properties of the culvert section from invert to
// soffit: depth, area, wetted perimeter, hydraulic radius and top width.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Project.h"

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
// whose geometry is undefined), leaving the table as it was.
bool ComputeXSTable(const Project& project, XSTable& table);

// " XS Properties for  1.5 Diameter Round Culvert" and the like.
std::string XSCaption(const Project& project);

// Grid texts: a heading row, then one row of five "0.000" cells per table
// row. The first table row is set to zero first, as the grid shows it.
std::vector<std::array<std::string, 5>> FillXSGrid(XSTable& table);

}  // namespace brookpass
