// The plot space of both plots, 1000 x 1000 units with y growing downwards,
// the tidy tick intervals of their axes and the mappings of data to it.
#pragma once

#include <string>

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

constexpr double PlotSize = 1000;  // plot units across and down

// Ladder A: elevation axis of the profile, both rating-curve axes.
// Ladder B: distance axis of the profile.
enum class Ladder { A, B };

// A tidy tick interval N x 10^e near b (b > 0), N from the ladder.
double NiceStep(double b, Ladder ladder);

struct ProfAxes {
    double ProfAxisXMax = 0;   // m from the outlet at the left end; 0 at the right
    double ProfAxisXStep = 0;  // m
    double ProfAxisYMin = 0;   // m, elevation
    double ProfAxisYMax = 0;   // m
    double ProfAxisYStep = 0;  // m
};

struct RatAxes {
    double RatAxisQMax = 0;  // cms
    double RatAxisQMin = 0;  // cms; only a zoomed curve starts above 0
    double RatAxisQStep = 0;
    double RatAxisYMin = 0;  // in the unit of the quantity shown
    double RatAxisYMax = 0;
    double RatAxisYStep = 0;
};

// Axes of the profile of discharge q: six elevation intervals from below the
// outlet invert and tailwater to above the inlet soffit and headwater, five
// distance intervals. Where that leaves anything the plot draws (the depth
// lines, the water surface, the headwater, the inlet) above the elevation
// axis or beyond the distance axis, the axis grows by whole steps.
ProfAxes ScaleProfile(const Project& project, const RunResults& results, int q);

// On entry RatAxisQMax holds the largest discharge; five intervals, or more
// where the largest discharge would lie beyond five.
void ScaleRatingQ(RatAxes& axes);
// On entry RatAxisYMax and RatAxisYMin hold the largest and smallest value;
// five intervals, or more where the largest would lie above five.
void ScaleRatingY(RatAxes& axes);

// The number of steps an axis spans.
int AxisIntervals(double min, double max, double step);

// The label of a value on an axis of this step: the pattern's decimals, or as
// many more as the step has, so that neighbouring labels never read alike
// (a step of 0.0025 labels 0.0025 and 0.0050, not 0.00 twice).
std::string AxisLabelText(double value, double step, int decimals);

using SeriesArray = RealArray<MaxDischarges>;
// Orders elements 1..n by discharge, each value staying with its own.
void SortPairs(int n, SeriesArray& q, SeriesArray& v);
double SeriesMax(int n, const SeriesArray& v);
double SeriesMin(int n, const SeriesArray& v);

// Data to whole plot units; values far outside the axes are held within
// the range of 16-bit plot coordinates.
Int16 ProfMapX(const ProfAxes& axes, double d);
Int16 ProfMapY(const ProfAxes& axes, double z);
Int16 RatMapX(const RatAxes& axes, double q);
Int16 RatMapY(const RatAxes& axes, double v);

}  // namespace brookpass
