// The profile plot of one discharge and the rating curve of one quantity,
// drawn on a plot surface for the screen or on half a printed page.
#pragma once

#include <array>
#include <string>

#include "model/Project.h"
#include "output/DrawSurface.h"
#include "output/PlotScaling.h"

namespace brookpass {

// Fonts of the plots on screen and on paper.
inline const FontSpec PlotScreenFont{"MS Sans Serif", 8.25, true};
inline const FontSpec PrintAxisFont{"Arial", 8, false};
inline const FontSpec PrintPlotFont{"Arial", 8, true};
inline const FontSpec PrintHeaderFont{"Arial", 10, true};

// Draws discharge q over whatever the surface holds; callers clear first.
void DrawProfile(DrawSurface& surface, const Project& project, const RunResults& results, int q);

struct RatingMarker {
    bool visible = false;
    double left = 900, top = 100, size = 20;  // plot units
};
using RatingMarkers = std::array<RatingMarker, MaxDischarges>;

// Value of quantity k for discharge q as it is plotted: rounded to three
// decimals.
double RatingValue(const Project& project, const RunResults& results, Quantity k, int q);

// Clears the surface and draws quantity k against discharge, the blue
// markers last so that they lie above the curve. Returns the markers.
RatingMarkers DrawRatingCurve(DrawSurface& surface, const Project& project,
                              const RunResults& results, const ViewState& view, Quantity k);

// Printed versions on a page 1000 units across and 2000 down.
void PrintPageHeader(DrawSurface& surface, const Project& project, const std::string& date,
                     double headerTop);
void PrintRatingCurve(DrawSurface& surface, const Project& project, const RunResults& results,
                      const ViewState& view, Quantity k, const std::string& date);
void PrintProfile(DrawSurface& surface, const Project& project, const RunResults& results, int q,
                  double pageOffset, const std::string& date);

}  // namespace brookpass
