// The cross-section properties table (analysis/SectionTable.h) as the grid
// shows it, and its caption.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/SectionTable.h"
#include "model/Project.h"
#include "model/Units.h"

namespace brookpass {

// " XS Properties for  1.5 Diameter Round Culvert" and the like, the
// project's sizes (SI) in the units given.
std::string XSCaption(const Project& project, UnitSystem units = UnitSystem::SI);

// Grid texts: a heading row, then one row of five "0.000" cells per table
// row. The first table row is set to zero first, as the grid shows it. The
// table is computed in SI; each property is shown in the units given by its
// kind (the area in ft2, the hydraulic radius, a length, taken from the SI
// area and perimeter).
std::vector<std::array<std::string, 5>> FillXSGrid(XSTable& table,
                                                   UnitSystem units = UnitSystem::SI);

}  // namespace brookpass
