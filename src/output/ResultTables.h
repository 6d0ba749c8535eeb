// The cell texts, column widths and layout of the results table view: the
// results grid (one column of eight quantities per discharge) and the profile
// grid (depth and velocity of every discharge at each station). Kept free of
// any toolkit so that printing and the clipboard read the same texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"

namespace brookpass {

// A grid of texts, row 0 and column 0 first.
struct TextTable {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> cells;  // row by row

    TextTable(int rowCount, int colCount);
    std::string& At(int row, int col) { return cells[row * cols + col]; }
    const std::string& At(int row, int col) const { return cells[row * cols + col]; }
};

constexpr int ResGridRows = 1 + RatingQuantities;  // the discharges, then each quantity
// Two header rows and room for 20 stations; a profile with more stations (the
// station rule can give 21) gets a row for each of them.
constexpr int ProfGridHeaderRows = 2;
constexpr int ProfGridStationRows = 20;

// Results grid: the row titles in column 0, discharge q in column q. Where
// the run solved more than one barrel, a row of the discharge per barrel
// stands first, the quantities below being one barrel's at its share. The
// project's and the run's numbers (SI) are shown in the units given, the
// titles naming them.
TextTable ResGridTexts(const Project& project, const RunResults& results,
                       UnitSystem units = UnitSystem::SI);

// The barrels the run solved where there are more than one, else 0.
int RunBarrels(const RunResults& results);
// A per-barrel view's title: "Results Table per barrel (2 barrels)" where
// the run solved more than one barrel, the caption alone otherwise.
std::string PerBarrelCaption(const std::string& caption, int barrels);

// Profile grid: the stations in column 0, discharge q's depths in column
// 2q - 1 and velocities in column 2q, in the units given.
TextTable ProfGridTexts(const Project& project, const RunResults& results,
                        UnitSystem units = UnitSystem::SI);

// The rendered width of a text in the view's font, in the toolkit's unit.
using TextWidthFn = std::function<double(const std::string&)>;

// Column widths measured from sample texts: the row-title column fits the
// longest title, each data column a six-digit result.
std::vector<int> ResGridColumnWidths(int numQ, const TextWidthFn& textWidth);
std::vector<int> ProfGridColumnWidths(int numQ, const TextWidthFn& textWidth);

// Rounds to the nearest whole unit, halves to the even neighbour.
int RoundHalfEven(double value);

struct ViewRect {
    int left = 0;
    int top = 0;
    int width = 0;  // 0 for a label that keeps its own size
    int height = 0;
};

// The two-pane layout of the results view and the Summary: a labelled grid
// above a labelled grid. Where the four controls stand in a view of inner
// size w x h.
struct TwoPaneLayout {
    ViewRect upperGrid;
    ViewRect lowerGrid;
    ViewRect upperLabel;
    ViewRect lowerLabel;
};
TwoPaneLayout LayoutTwoPanes(int width, int height);

}  // namespace brookpass
