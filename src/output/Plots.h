// The profile plot of one discharge and the rating curve of one quantity,
// drawn on a plot surface for the screen or on half a printed page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"
#include "output/DrawSurface.h"
#include "output/PlotScaling.h"
#include "output/ShownUnits.h"

namespace brookpass {

// Fonts of the plots on screen and on paper.
inline const FontSpec PlotScreenFont{"MS Sans Serif", 8.25, true};
inline const FontSpec PrintAxisFont{"Arial", 8, false};
inline const FontSpec PrintPlotFont{"Arial", 8, true};
inline const FontSpec PrintHeaderFont{"Arial", 10, true};

// The place a text takes on a surface, in the surface's units.
struct TextBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Top edge of the legend box: low on the right when the tailwater mark
// stands in the upper half of the elevation axis, high otherwise.
double LegendTop(const ProfAxes& axes, double tailwater);

// The grid of the profile plot with its labels and axis titles, the axes
// being in the units given. Returns the places of the elevation labels and
// their title, which the plot's other texts keep clear of.
std::vector<TextBox> DrawProfAxes(DrawSurface& surface, const ProfAxes& axes,
                                  UnitSystem units = UnitSystem::SI);
// Clears the surface and draws discharge q, so that drawing the same
// discharge again gives the same picture. Every drawing and reading below
// takes the project and the run as the engine gives them (SI) and shows
// them in the units given: the axes are scaled on the numbers shown, so
// that their labels fall on round numbers of those units.
void DrawProfile(DrawSurface& surface, const Project& project, const RunResults& results, int q,
                 UnitSystem units = UnitSystem::SI);

// The markers of the run's discharges, plot units across: small enough to
// leave the curve around each point in view, drawn hollow over it.
inline constexpr double MarkerSize = 12;

struct RatingMarker {
    bool visible = false;
    double left = 900, top = 100, size = MarkerSize;  // plot units
};
using RatingMarkers = std::array<RatingMarker, MaxDischarges>;

// Value of quantity k for discharge q as it is plotted: rounded to three
// decimals.
double RatingValue(const Project& project, const RunResults& results, Quantity k, int q);

// Line widths of the plots: device pixels on the screen, millimetres on
// paper, where the barrel, the water surface, the depth lines and the grid
// each keep a weight of their own whatever the printer's resolution.
struct PlotLines {
    double barrel;
    double waterSurface;  // and the headwater and tailwater marks
    double depthLines;    // thin enough to show their dashes and dots
    double grid;
    double legendBox;
    double separator;  // between the two plots of a page
    double ratingAxes;
    double ratingCurve;
};
inline constexpr PlotLines ScreenLines{4, 3, 1, 1, 1, 4, 4, 2};
inline constexpr PlotLines PaperLines{0.5, 0.35, 0.25, 0.1, 0.18, 0.5, 0.5, 0.35};

// A label's text for a value on an axis of the given step.
using LabelText = std::string (*)(double value, double step);

// The frame of the rating curve, which the performance curve shares: the
// discharge axis from x 200 to 900 and the value axis from y 800 up to 100,
// each labelled at every step from one end to the other.
void DrawRatingAxes(DrawSurface& surface, const RatAxes& axes, LabelText yLabel, LabelText qLabel,
                    const PlotLines& lines);
// The value axis's title and unit line at its left, "Discharge (cms)" below,
// the discharge's unit the system's.
void DrawRatingTitles(DrawSurface& surface, const std::string& title, const std::string& unit,
                      UnitSystem units = UnitSystem::SI);

// Clears the surface and draws quantity k against discharge, the blue
// markers last so that they lie above the curve. Returns the markers.
RatingMarkers DrawRatingCurve(DrawSurface& surface, const Project& project,
                              const RunResults& results, Quantity k,
                              UnitSystem units = UnitSystem::SI);

// What the cursor at (x, y), in plot units, reads on the profile of
// discharge q: the distance from the outlet and the elevation under it;
// nothing outside the grid.
std::optional<std::string> ProfileReadout(const Project& project, const RunResults& results, int q,
                                          double x, double y, UnitSystem units = UnitSystem::SI);
// On the rating curve of quantity k: the discharge and the value of the
// computed point nearest the cursor; nothing off the axes.
std::optional<std::string> RatingReadout(const Project& project, const RunResults& results,
                                         Quantity k, double x, double y,
                                         UnitSystem units = UnitSystem::SI);
// The unit of a quantity as the readouts write it: "m", "m/s"; "ft", "ft/s".
std::string UnitOf(Quantity k, UnitSystem units = UnitSystem::SI);
// Whether (x, y) lies on the rating axes' frame, with a little room round it.
bool OnRatingFrame(const RatAxes& axes, double x, double y);

// The text, cut short with an ellipsis where it would be wider than `width`
// on the surface in its current font; a text that fits is returned whole.
std::string TextCutToWidth(DrawSurface& surface, const std::string& text, double width);

// The header line of a printed page: the title, the project description,
// cut short where the date would otherwise be overprinted, and the date at
// the right.
void PrintPageHeader(DrawSurface& surface, const std::string& title, const std::string& description,
                     const std::string& date, double headerTop);

// Printed versions on a page 1000 units across and 2000 down.
void PrintRatingCurve(DrawSurface& surface, const Project& project, const RunResults& results,
                      Quantity k, const std::string& date, UnitSystem units = UnitSystem::SI);
std::vector<TextBox> PrintProfAxes(DrawSurface& surface, const ProfAxes& axes, double pageOffset,
                                   UnitSystem units = UnitSystem::SI);
void PrintProfile(DrawSurface& surface, const Project& project, const RunResults& results, int q,
                  double pageOffset, const std::string& date, UnitSystem units = UnitSystem::SI);
// The same from the project and the run already shown: what a print of
// every discharge's profile converts once.
void PrintProfile(DrawSurface& surface, const ShownRun& shown, int q, double pageOffset,
                  const std::string& date);

}  // namespace brookpass
