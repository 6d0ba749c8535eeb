// The cross-section properties table (analysis/SectionTable.h) as the grid
// shows it, and its caption.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/SectionTable.h"
#include "model/Project.h"

namespace brookpass {

// " XS Properties for  1.5 Diameter Round Culvert" and the like.
std::string XSCaption(const Project& project);

// Grid texts: a heading row, then one row of five "0.000" cells per table
// row. The first table row is set to zero first, as the grid shows it.
std::vector<std::array<std::string, 5>> FillXSGrid(XSTable& table);

}  // namespace brookpass
