// Catalogues of standard barrel sizes: CSV files of one size a row, read
// strictly. A row that cannot be read is named with its line and skipped,
// never guessed at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"
#include "model/Units.h"

namespace brookpass {

// Exact by definition (international yard and pound agreement, 1959);
// MetresPerFoot is model/Units.h's.
constexpr double MetresPerInch = 0.0254;

// One standard size, in SI.
struct CatalogueSize {
    Int16 shapeCode = ShapeRound;
    double rise = 0;       // m
    double span = 0;       // m; the rise for Round
    double topRadius = 0;  // m; Ellipse only
    std::string label;     // "1200 mm", "8 x 6 ft"
    int line = 0;          // the line of the file it was read from
};

struct Catalogue {
    std::vector<CatalogueSize> sizes;
    // The rows skipped, each "line 7: ..." with what was wrong with it.
    std::vector<std::string> skipped;
    // Why the catalogue as a whole could not be read (no header, a column
    // not known, a file that cannot be opened); empty when it could.
    std::string error;
};

// Reads a catalogue's text: `#` lines are comments, the first other line is
// the header naming the columns shape, rise, span, top_radius, unit and
// label (shape, rise and unit required, in any order), then one size a row.
// Fields may be quoted as in CSV.
Catalogue ReadCatalogueText(std::string_view text);

}  // namespace brookpass
