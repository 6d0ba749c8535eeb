#include "output/PlotScaling.h"

#include <algorithm>
#include <cmath>

#include "model/NumberText.h"

namespace brookpass {
namespace {

// Int(x) of a plot coordinate, held in the 16-bit range (NaN goes to the low end).
Int16 PlotUnits(double x) {
    const double whole = std::floor(x);
    if (!(whole >= -32768))
        return -32768;
    if (whole > 32767)
        return 32767;
    return static_cast<Int16>(whole);
}

// Edges of the plot frames, plot units.
constexpr double ProfTop = 200, ProfLeft = 200;
constexpr double RatTop = 100, RatRight = 900;

// The whole steps from `start` needed to reach `value`, or nothing when the
// value is not a finite number.
double StepsToReach(double start, double value, double step) {
    const double steps = std::ceil((value - start) / step);
    return std::isfinite(steps) ? steps : 0;
}

// Moves the top of an axis up by whole steps until it reaches `value`.
double TopReaching(double min, double max, double step, double value) {
    return min + std::max(std::round((max - min) / step), StepsToReach(min, value, step)) * step;
}

// The highest elevation the profile plot of discharge q draws: the soffit,
// the headwater and tailwater, the depth lines and the water surface.
double ProfileTop(const Project& p, const RunResults& r, int q) {
    double top = p.UsInvertEl + p.Rise;
    const auto take = [&top](double z) { top = std::max(top, z); };  // a NaN is passed over
    for (double z : {p.DsInvertEl + p.Rise, r[q].hwEl, p.TWHeadEl[q]}) {
        take(z);
    }
    for (double depth : {r[q].normalDepth, r[q].criticalDepth}) {
        take(p.DsInvertEl + depth);
        take(p.UsInvertEl + depth);
    }
    for (int i = 1; i <= r[q].profile.count && i <= MaxStations; ++i) {
        take(p.DsInvertEl + r[q].profile.x[i] * r[q].slope + r[q].profile.y[i]);
    }
    return top;
}

}  // namespace

double NiceStep(double b, Ladder ladder) {
    if (!(b > 0) || !std::isfinite(b)) {
        return 1;  // callers pass positive bases; a unit step keeps any other drawable
    }
    const double e = std::floor(Log10(b) - 1);
    const double m = std::floor(b / std::pow(10.0, e));
    double n;
    if (ladder == Ladder::B && m <= 10) {
        n = 10;
    } else if (m < 20 || (ladder == Ladder::B && m <= 20)) {
        n = 20;
    } else if (m <= 25) {
        n = 25;
    } else if (m <= 30) {
        n = 30;
    } else if (m <= 40) {
        n = 40;
    } else if (m <= 50) {
        n = 50;
    } else if (m <= 60) {
        n = 60;
    } else if (m <= 75) {
        n = 75;
    } else {
        n = 100;
    }
    return n * std::pow(10.0, std::floor(Log10(b)) - 1);
}

ProfAxes ScaleProfile(const Project& project, const RunResults& results, int q) {
    double top = project.UsInvertEl + project.Rise;
    if (results[q].hwEl > top) {
        top = results[q].hwEl;
    }
    double bottom = project.DsInvertEl;
    if (project.TWHeadEl[q] < bottom) {
        bottom = project.TWHeadEl[q];
    }
    ProfAxes axes;
    axes.ProfAxisYStep = NiceStep((top - bottom) / 5, Ladder::A);
    axes.ProfAxisYMin = std::floor(bottom / axes.ProfAxisYStep) * axes.ProfAxisYStep;
    axes.ProfAxisYMax = axes.ProfAxisYMin + 6 * axes.ProfAxisYStep;
    axes.ProfAxisXStep = NiceStep(project.CulvLength / 5, Ladder::B);
    axes.ProfAxisXMax = 5 * axes.ProfAxisXStep;

    // Whatever maps beyond the frame extends its axis by whole steps. The
    // bottom is the lowest thing drawn, the outlet invert or the tailwater,
    // rounded down to a step: nothing lies below it.
    const double drawnTop = ProfileTop(project, results, q);
    if (ProfMapY(axes, drawnTop) < ProfTop) {
        axes.ProfAxisYMax =
            TopReaching(axes.ProfAxisYMin, axes.ProfAxisYMax, axes.ProfAxisYStep, drawnTop);
    }
    if (ProfMapX(axes, project.CulvLength) < ProfLeft) {
        axes.ProfAxisXMax =
            TopReaching(0, axes.ProfAxisXMax, axes.ProfAxisXStep, project.CulvLength);
    }
    return axes;
}

void ScaleRatingQ(RatAxes& axes) {
    const double largest = axes.RatAxisQMax;
    axes.RatAxisQStep = NiceStep(largest / 5, Ladder::A);
    axes.RatAxisQMax = 5 * axes.RatAxisQStep;
    if (RatMapX(axes, largest) > RatRight) {
        axes.RatAxisQMax = TopReaching(0, axes.RatAxisQMax, axes.RatAxisQStep, largest);
    }
}

void ScaleRatingY(RatAxes& axes) {
    const double max = axes.RatAxisYMax;
    const double min = axes.RatAxisYMin;
    double b = 0.24 * (max - min);
    if (b == 0) {
        b = 0.24 * max;
    }
    // Equal values at or below 0 leave no positive base: take the step from
    // their magnitude, or a unit range when they are all 0, so the axis
    // still spans them.
    if (!(b > 0)) {
        b = max != 0 ? 0.24 * std::fabs(max) : 0.24;
    }
    axes.RatAxisYStep = NiceStep(b, Ladder::A);
    if (min != max) {
        axes.RatAxisYMin = std::floor(min / axes.RatAxisYStep) * axes.RatAxisYStep;
    } else {
        axes.RatAxisYMin = max > 0 ? 0 : -5 * axes.RatAxisYStep;
    }
    axes.RatAxisYMax = axes.RatAxisYMin + 5 * axes.RatAxisYStep;
    // The bottom, rounded down from the smallest value, lies below them all.
    if (RatMapY(axes, max) < RatTop) {
        axes.RatAxisYMax = TopReaching(axes.RatAxisYMin, axes.RatAxisYMax, axes.RatAxisYStep, max);
    }
}

int AxisIntervals(double min, double max, double step) {
    const double intervals = std::round((max - min) / step);
    return std::isfinite(intervals) && intervals >= 1 ? static_cast<int>(intervals) : 1;
}

std::string AxisLabelText(double value, double step, int decimals) {
    return PatternText(value, std::max(decimals, DecimalPlaces(step)));
}

void SortPairs(int n, SeriesArray& q, SeriesArray& v) {
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (q[j] < q[i]) {
                std::swap(q[i], q[j]);
                std::swap(v[i], v[j]);
            }
        }
    }
}

double SeriesMax(int n, const SeriesArray& v) {
    double max = v[1];
    for (int i = 2; i <= n; ++i) {
        if (v[i] > max)
            max = v[i];
    }
    return max;
}

double SeriesMin(int n, const SeriesArray& v) {
    double min = v[1];
    for (int i = 2; i <= n; ++i) {
        if (v[i] < min)
            min = v[i];
    }
    return min;
}

Int16 ProfMapX(const ProfAxes& axes, double d) {
    return PlotUnits(200 + (axes.ProfAxisXMax - d) / axes.ProfAxisXMax * 600);
}

Int16 ProfMapY(const ProfAxes& axes, double z) {
    return PlotUnits(200 + (axes.ProfAxisYMax - z) / (axes.ProfAxisYMax - axes.ProfAxisYMin) * 600);
}

Int16 RatMapX(const RatAxes& axes, double q) {
    return PlotUnits(900 - (axes.RatAxisQMax - q) / (axes.RatAxisQMax - axes.RatAxisQMin) * 700);
}

Int16 RatMapY(const RatAxes& axes, double v) {
    return PlotUnits(100 + (axes.RatAxisYMax - v) / (axes.RatAxisYMax - axes.RatAxisYMin) * 700);
}

}  // namespace brookpass
