/*
 * Turns a project and its run into the texts of two grids, and works out their column widths and
 * their places in the view. Each grid function first gets the numbers in the shown units through
 * ShownRun and then reads only those. Discharges and stations count from 1 while grid rows and
 * columns count from 0, which leaves column 0 free for the titles and stations. Counts are clamped
 * to MaxDischarges and MaxStations before they size a grid or index an array.
 */
#include "output/ResultTables.h"

#include <algorithm>
#include <cmath>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/ShownUnits.h"

namespace brookpass {

namespace {

// Sample texts and factors that size the grid columns.
constexpr const char* ResTitleSample = msg::ResRowVelUs;
constexpr const char* ResValueSample = "000.000";
constexpr double ResTitleFactor = 1.2;
constexpr double ResValueFactor = 1.3;
constexpr double ProfWidthFactor = 1.25;

// Layout fractions of the view's inner width and height.
constexpr double GridWidthFraction = 0.9;
// The heights have to leave room for the labels: the upper grid ends at 0.08 + 0.4 = 0.48, just
// above the lower label at 0.5, and the lower grid ends at 0.96.
constexpr double GridHeightFraction = 0.4;
constexpr double GridLeftFraction = 0.05;
constexpr double ResGridTopFraction = 0.08;
constexpr double ProfGridTopFraction = 0.56;
constexpr double LabelLeftFraction = 0.45;
constexpr double ResLabelTopFraction = 0.02;
constexpr double ProfLabelTopFraction = 0.5;

// The run never records a value that is not a finite number; should one
// arrive all the same, its cell stays empty rather than show "NaN".
std::string Cell(double value) {
    return std::isfinite(value) ? ThreeDecimals(value) : std::string();
}

// The profile points of discharge q that the results hold, never more than
// there is room for.
int ProfilePoints(const RunResults& results, int q) {
    const int count = results[q].profile.count;
    return std::clamp(count, 0, MaxStations);
}

// Halves go away from zero here, unlike in RoundHalfEven: 0.5 of 801 gives 401.
int Scaled(double fraction, int size) {
    return static_cast<int>(std::lround(fraction * size));
}

}  // namespace

// Cells start as empty strings, so a cell that is not filled in shows blank.
TextTable::TextTable(int rowCount, int colCount)
    : rows(rowCount), cols(colCount), cells(static_cast<std::size_t>(rowCount * colCount)) {}

// The first discharge's crossing speaks for the whole run. A single barrel is reported as 0, which
// callers read as no per-barrel row or title.
int RunBarrels(const RunResults& results) {
    const int barrels = results.crossings[1].barrels;
    return barrels > 1 ? barrels : 0;
}

std::string PerBarrelCaption(const std::string& caption, int barrels) {
    return barrels > 1 ? caption + msg::PerBarrelTitle(barrels) : caption;
}

TextTable ResGridTexts(const Project& siProject, const RunResults& siResults, UnitSystem units) {
    // Kept as a named local for the whole function, because project and results below are reached
    // through it.
    const ShownRun shown(siProject, siResults, units);
    const Project& project = *shown.project;
    const RunResults& results = *shown.results;
    const int numQ = std::clamp<int>(project.NumQ, 0, MaxDischarges);
    const int barrelRows = RunBarrels(results) > 1 ? 1 : 0;
    TextTable grid(ResGridRows + barrelRows, numQ + 1);
    grid.At(0, 0) = LabelInUnits(msg::ResRowQ, units);
    for (int q = 1; q <= numQ; ++q) {
        grid.At(0, q) = PlainNumberText(project.Discharge[q]);
    }
    if (barrelRows > 0) {
        grid.At(1, 0) = msg::ResRowBarrelQ;
        for (int q = 1; q <= numQ; ++q) {
            grid.At(1, q) = Cell(results.crossings[q].barrelQ);
        }
    }
    for (const Quantity quantity : Quantities) {
        // Quantity number n stands in row n, or in row n + 1 when the per-barrel discharge has
        // taken row 1.
        const int row = QuantityNumber(quantity) + barrelRows;
        grid.At(row, 0) = LabelInUnits(DescriptorOf(quantity).gridTitle, units);
        for (int q = 1; q <= numQ; ++q) {
            grid.At(row, q) = Cell(QuantityValue(project, results, quantity, q));
        }
    }
    return grid;
}

TextTable ProfGridTexts(const Project& siProject, const RunResults& siResults, UnitSystem units) {
    const ShownRun shown(siProject, siResults, units);
    const Project& project = *shown.project;
    const RunResults& results = *shown.results;
    const int numQ = std::clamp<int>(project.NumQ, 0, MaxDischarges);
    const int stations = std::clamp<int>(results.Stations().count, 0, MaxStations);
    // With 21 stations there are 2 + 21 = 23 rows, with 12 still 2 + 20 = 22. Five discharges need
    // 2 * 5 + 1 = 11 columns.
    TextTable grid(ProfGridHeaderRows + std::max(ProfGridStationRows, stations), 2 * numQ + 1);
    grid.At(0, 0) = LabelInUnits(msg::ProfHeadQ, units);
    grid.At(1, 0) = LabelInUnits(msg::ProfHeadX, units);
    // The stations are laid in tidy steps of metres, which the grid shows
    // whole. In feet no such step is tidy (2 m is 6.56167979002625 ft): the
    // stations are shown to the thousandth of a foot, as the clipboard does.
    for (int i = 1; i <= stations; ++i) {
        const double x = results.Stations().x[i];
        grid.At(i + 1, 0) = PlainNumberText(units == UnitSystem::SI ? x : ThreeDecimalsValue(x));
    }
    for (int q = 1; q <= numQ; ++q) {
        // Discharge 3 takes columns 5 and 6. Its value is written above the depths only, so the
        // top cell of the velocity column stays empty.
        const int depthCol = 2 * q - 1;
        const int velocityCol = 2 * q;
        grid.At(0, depthCol) = PlainNumberText(project.Discharge[q]);
        grid.At(1, depthCol) = LabelInUnits(msg::ProfHeadY, units);
        grid.At(1, velocityCol) = LabelInUnits(msg::ProfHeadV, units);
        // A profile shorter than the station list leaves its last cells blank, and a longer one is
        // cut off at the last station row. Point i is taken to lie at station i.
        const int points = std::min(stations, ProfilePoints(results, q));
        for (int i = 1; i <= points; ++i) {
            grid.At(i + 1, depthCol) = Cell(results[q].profile.y[i]);
            grid.At(i + 1, velocityCol) = Cell(results[q].profile.v[i]);
        }
    }
    return grid;
}

int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::vector<int> ResGridColumnWidths(int numQ, const TextWidthFn& textWidth) {
    std::vector<int> widths(static_cast<std::size_t>(numQ + 1));
    widths[0] = RoundHalfEven(ResTitleFactor * textWidth(ResTitleSample));
    // The sample's width is rounded before the factor is applied, and the product is rounded
    // again: 50.4 becomes 50 and then 65, where a single rounding would give 66.
    const int valueWidth = RoundHalfEven(textWidth(ResValueSample));
    for (int q = 1; q <= numQ; ++q) {
        widths[q] = RoundHalfEven(ResValueFactor * valueWidth);
    }
    return widths;
}

std::vector<int> ProfGridColumnWidths(int numQ, const TextWidthFn& textWidth) {
    // One title column and two columns a discharge, the same shape as ProfGridTexts builds; numQ
    // must not be negative.
    std::vector<int> widths(static_cast<std::size_t>(2 * numQ + 1));
    widths[0] = RoundHalfEven(ProfWidthFactor * textWidth(msg::ProfHeadQ));
    const int dataWidth = RoundHalfEven(ProfWidthFactor * textWidth(msg::ProfHeadV));
    for (std::size_t col = 1; col < widths.size(); ++col) {
        widths[col] = dataWidth;
    }
    return widths;
}

// A view of 1000 by 500 puts the upper grid at left 50, top 40, sized 900 by 200, and the lower
// grid at top 280. The labels start at 450, with tops at 10 and 250.
TwoPaneLayout LayoutTwoPanes(int width, int height) {
    TwoPaneLayout layout;
    layout.upperGrid = {Scaled(GridLeftFraction, width), Scaled(ResGridTopFraction, height),
                        Scaled(GridWidthFraction, width), Scaled(GridHeightFraction, height)};
    layout.lowerGrid = {Scaled(GridLeftFraction, width), Scaled(ProfGridTopFraction, height),
                        Scaled(GridWidthFraction, width), Scaled(GridHeightFraction, height)};
    layout.upperLabel = {Scaled(LabelLeftFraction, width), Scaled(ResLabelTopFraction, height), 0,
                         0};
    layout.lowerLabel = {Scaled(LabelLeftFraction, width), Scaled(ProfLabelTopFraction, height), 0,
                         0};
    return layout;
}

}  // namespace brookpass
