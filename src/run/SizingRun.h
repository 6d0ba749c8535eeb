// What a sizing takes from a catalogue: the sizes of the project's shape that
// make a barrel the project's rules accept, as brookpass-calc --size and the
// desktop's Size window both search them.
#pragma once

#include <string>
#include <vector>

#include "analysis/Catalogue.h"
#include "model/Project.h"

namespace brookpass {

// The sizes of the project's shape whose barrel passes the rules a run
// checks (an Arch's rise above half its span, an Ellipse's top radius
// between half the span and half the rise). Each other size of the shape is
// left out, named in `leftOut` as "line 4: 3.0 x 1.0 m: " and the rule.
std::vector<CatalogueSize> AcceptedSizes(const Project& project,
                                         const std::vector<CatalogueSize>& sizes,
                                         std::vector<std::string>& leftOut);

}  // namespace brookpass
