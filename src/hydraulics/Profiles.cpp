// Profile stations, the outlet depth, the direct step method and the
// interpolation of computed profiles. Distances run from the outlet (x = 0)
// upstream to the inlet (x = CulvLength).
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/Engine.h"
#include "hydraulics/Friction.h"
#include "hydraulics/Stations.h"

namespace brookpass {
namespace {

double Square(double x) {
    return x * x;
}

// Stations are laid on a tidy spacing: the first two significant digits of
// the raw spacing go up to the next value of this ladder.
double LadderValue(double m) {
    if (m < 10)
        return 10;
    if (m < 20)
        return 20;
    if (m <= 25)
        return 25;
    if (m <= 30)
        return 30;
    if (m <= 40)
        return 40;
    if (m <= 50)
        return 50;
    if (m <= 60)
        return 60;
    if (m <= 75)
        return 75;
    return 100;
}

}  // namespace

double Log10(double x) {
    return std::log(x) / std::log(10.0);
}

StationLayout LayStations(double culvLength) {
    const double x = culvLength / 19;
    const double m = std::floor(x / std::pow(10.0, std::floor(Log10(x) - 1)));
    const double spacing = LadderValue(m) * std::pow(10.0, std::floor(Log10(x)) - 1);
    const double intervals = culvLength / spacing;
    double count = std::floor(intervals) + 1;
    if (intervals - std::floor(intervals) > 0.1) {
        count += 1;
    }
    // The rule gives 11 to 21 stations; the bounds only keep a freak of
    // rounding inside the arrays.
    if (!(count >= 2))
        count = 2;
    if (count > MaxStations)
        count = MaxStations;

    StationLayout layout;
    layout.spacing = spacing;
    layout.count = static_cast<Int16>(count);
    layout.x[1] = 0;
    for (int i = 2; i < layout.count; ++i) {
        layout.x[i] = (i - 1) * spacing;
    }
    layout.x[layout.count] = culvLength;
    return layout;
}

void CulvertEngine::ProfileStations() {
    const StationLayout layout = LayStations(project_.CulvLength);
    results_.ProfX.fill(0);
    results_.ProfCount = layout.count;
    for (int i = 1; i <= layout.count; ++i) {
        results_.ProfX[i] = layout.x[i];
    }
}

// Energy balance across the outlet, y + (1 - Kx) V2 / 2g = TW - DS invert,
// by Newton's method. When it does not converge the outlet can hold no depth
// that balances the tailwater, which then does not control: free outfall.
double CulvertEngine::OutletDepthFromTailwater() {
    const double q = Q();
    const auto balance = [&](double y) {
        return TW() + (project_.ExitLossCoeff - 1) * Square(q / Area(y)) / 2 / GravAccel -
               project_.DsInvertEl - y;
    };
    double y = project_.Rise / 2;
    for (int round = 0; round < NewtonMaxRounds; ++round) {
        const double g = balance(y);
        double next = y - g / ((balance(y + NewtonStep) - g) / NewtonStep);
        if (next < MinOutletDepth) {
            next = 0;
        }
        if (std::fabs(next - y) < NewtonTolerance) {
            return next;
        }
        y = next;
    }
    return 0;
}

// Direct step method from depth y0 at x0 towards yEnd in equal depth steps:
// each step's length is the change of specific energy over the mean friction
// slope less the bed slope.
void CulvertEngine::StepProfile(double x0, double y0, double yEnd, int steps) {
    const double q = Q();
    const double s0 = results_.CulvSlope;
    const double dy = (y0 - yEnd) / steps;
    double v = q / Area(y0);
    double sfPrev = FrictionSlope(project_, y0, q);
    double ePrev = y0 + v * v / 2 / GravAccel;
    double xPrev = x0;
    for (int i = 1; i <= steps; ++i) {
        const double y = y0 - i * dy;
        StepY[i] = y;
        const double area = Area(y);
        const double vi = q / area;
        const double sf = FrictionSlope(project_, y, q);
        const double f = 0.5 * (sf + sfPrev) - s0;
        if (dy < 0 && f <= 0) {
            // The surface cannot rise further towards yEnd: the barrel is
            // taken as full from here on.
            const double fullMomentum = Momentum(project_.Rise);
            for (int j = i; j <= steps; ++j) {
                StepX[j] = xPrev;
                StepY[j] = project_.Rise;
                StepM[j] = fullMomentum;
            }
            return;
        }
        const double e = y + vi * vi / 2 / GravAccel;
        StepX[i] = xPrev + (e - ePrev) / f;
        StepM[i] = UnitWeight * CentroidDepthAt(project_, y) * area + WaterDensity * q * vi;
        xPrev = StepX[i];
        sfPrev = sf;
        ePrev = e;
    }
}

namespace {

ProfilePoint Interpolate(const RealArray<WorkSize>& x, const RealArray<WorkSize>& y,
                         const RealArray<WorkSize>& m, int a, int b, double at) {
    return {y[a] + (y[b] - y[a]) / (x[b] - x[a]) * (at - x[a]),
            m[a] + (m[b] - m[a]) / (x[b] - x[a]) * (at - x[a])};
}

}  // namespace

ProfilePoint CulvertEngine::SubAt(double x) const {
    int n = 20;
    while (n >= 1 && !(SubX[n] <= x)) {
        --n;
    }
    if (n == 20) {
        return {SubY[20], SubM[20]};
    }
    if (n == 0) {
        return {SubY[1], SubM[1]};  // before the outlet: not asked for by the method
    }
    return Interpolate(SubX, SubY, SubM, n, n + 1, x);
}

ProfilePoint CulvertEngine::SupAt(double x) const {
    int i = 1;
    while (i <= 20 && !(x >= SupX[i])) {
        ++i;
    }
    if (i == 1) {
        return {SupY[1], SupM[1]};
    }
    if (i > 20) {
        return {SupY[20], SupM[20]};  // below the profile's end: not asked for by the method
    }
    return Interpolate(SupX, SupY, SupM, i - 1, i, x);
}

// Energy balance at the entrance, the approach velocity being neglected.
void CulvertEngine::InletHeadwater() {
    const double yIn = results_.ProfY[results_.ProfCount];
    const double vIn = Q() / Area(yIn);
    results_.HWEl =
        project_.UsInvertEl + yIn + (1 + project_.EntLossCoeff) * vIn * vIn / 2 / GravAccel;
}

void CulvertEngine::StationsFromSub() {
    ProfileStations();
    for (int i = 1; i <= results_.ProfCount; ++i) {
        results_.ProfY[i] = SubAt(results_.ProfX[i]).depth;
    }
}

void CulvertEngine::StationsFromSup() {
    ProfileStations();
    for (int i = 1; i <= results_.ProfCount; ++i) {
        results_.ProfY[i] = SupAt(results_.ProfX[i]).depth;
    }
}

void CulvertEngine::VelocitiesAtStations() {
    for (int i = 1; i <= results_.ProfCount; ++i) {
        results_.ProfV[i] = Q() / Area(results_.ProfY[i]);
    }
}

void CulvertEngine::CopySteps(RealArray<WorkSize>& x, RealArray<WorkSize>& y,
                              RealArray<WorkSize>& m, int first, int steps) const {
    for (int i = 1; i <= steps; ++i) {
        x[first + i - 1] = StepX[i];
        y[first + i - 1] = StepY[i];
        m[first + i - 1] = StepM[i];
    }
}

}  // namespace brookpass
