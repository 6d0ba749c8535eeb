// Profile stations, the outlet depth, the direct step method and the
// interpolation of computed profiles.
#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/EngineSteps.h"
#include "hydraulics/Friction.h"
#include "hydraulics/Stations.h"
#include "model/Messages.h"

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

ProfilePoint Interpolate(const ComputedProfile& p, int a, int b, double at) {
    return {p.y[a] + (p.y[b] - p.y[a]) / (p.x[b] - p.x[a]) * (at - p.x[a]),
            p.m[a] + (p.m[b] - p.m[a]) / (p.x[b] - p.x[a]) * (at - p.x[a])};
}

// The points a reading at x takes: one point (a == b), or the two it lies
// between.
struct ProfileSpan {
    int a = 1;
    int b = 1;
};

ProfileSpan SubSpan(const ComputedProfile& sub, double x) {
    int n = ProfilePoints;
    while (n >= 1 && !(sub.x[n] <= x)) {
        --n;
    }
    if (n == ProfilePoints) {
        return {n, n};
    }
    if (n == 0) {
        return {1, 1};  // before the outlet: not asked for by the method
    }
    return {n, n + 1};
}

ProfileSpan SupSpan(const ComputedProfile& sup, double x) {
    int i = 1;
    while (i <= ProfilePoints && !(x >= sup.x[i])) {
        ++i;
    }
    if (i == 1) {
        return {1, 1};
    }
    if (i > ProfilePoints) {
        // below the profile's end: not asked for by the method
        return {ProfilePoints, ProfilePoints};
    }
    return {i - 1, i};
}

ProfilePoint PointIn(const ComputedProfile& p, ProfileSpan span, double x) {
    if (span.a == span.b) {
        return {p.y[span.a], p.m[span.a]};
    }
    return Interpolate(p, span.a, span.b, x);
}

ProfilePoint ResolvedPointIn(const Culvert& culvert, double q, ComputedProfile& p, ProfileSpan span,
                             double x) {
    ResolveMomentum(culvert, q, p, span.a);
    ResolveMomentum(culvert, q, p, span.b);
    return PointIn(p, span, x);
}

}  // namespace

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

Solved OutletDepthFromTailwater(const Culvert& culvert, double q, double tw) {
    const CulvertSection section(culvert);
    const auto balance = [&](double y) {
        return tw + (culvert.ExitLossCoeff - 1) * Square(q / section.AreaAt(y)) / 2 / GravAccel -
               culvert.DsInvertEl - y;
    };
    double y = culvert.Rise / 2;
    for (int round = 0; round < NewtonMaxRounds; ++round) {
        const double g = balance(y);
        double next = y - g / ((balance(y + NewtonStep) - g) / NewtonStep);
        if (next < MinOutletDepth) {
            next = 0;
        }
        if (std::fabs(next - y) < NewtonTolerance) {
            return {next, true};
        }
        y = next;
    }
    return {y, false};
}

// Each step's length is the change of specific energy over the mean friction
// slope less the bed slope.
SteppedProfile StepProfile(const Culvert& culvert, double q, double slope, double x0, double y0,
                           double yEnd, int steps, StepMomentum momentum) {
    const bool withMomentum = momentum == StepMomentum::Compute;
    const bool deferred = momentum == StepMomentum::Defer;
    SteppedProfile result;
    ComputedProfile& p = result.points;
    const double dy = (y0 - yEnd) / steps;
    // One evaluation of the section at each depth serves its area and its
    // friction slope; the depth itself stays as stepped.
    const CulvertSection section(culvert);
    const auto sectionAt = [&](double y) { return section.At(y); };
    const SectionProps start = sectionAt(y0);
    double v = q / start.SecArea;
    double sfPrev = FrictionSlopeIn(culvert, start, q);
    double ePrev = y0 + v * v / 2 / GravAccel;
    double xPrev = x0;
    for (int i = 1; i <= steps; ++i) {
        const double y = y0 - i * dy;
        p.y[i] = y;
        const SectionProps s = sectionAt(y);
        const double area = s.SecArea;
        const double vi = q / area;
        const double sf = FrictionSlopeIn(culvert, s, q);
        const double f = 0.5 * (sf + sfPrev) - slope;
        if (dy < 0 && f <= 0) {
            // The surface cannot rise further towards yEnd: the barrel is
            // taken as full from here on.
            const double fullMomentum =
                withMomentum ? MomentumFunction(culvert, culvert.Rise, q) : 0;
            for (int j = i; j <= steps; ++j) {
                p.x[j] = xPrev;
                p.y[j] = culvert.Rise;
                p.m[j] = fullMomentum;
                if (deferred) {
                    p.momentum[j] = PointMomentum::Function;
                }
            }
            result.stoppedFull = true;
            return result;
        }
        const double e = y + vi * vi / 2 / GravAccel;
        p.x[i] = xPrev + (e - ePrev) / f;
        if (withMomentum) {
            p.m[i] = UnitWeight * CentroidDepthAt(culvert, y) * area + WaterDensity * q * vi;
        } else if (deferred) {
            p.momentum[i] = PointMomentum::Stepped;
        }
        xPrev = p.x[i];
        sfPrev = sf;
        ePrev = e;
    }
    return result;
}

void ResolveMomentum(const Culvert& culvert, double q, ComputedProfile& profile, int i) {
    const double y = profile.y[i];
    switch (profile.momentum[i]) {
        case PointMomentum::Known:
            return;
        case PointMomentum::Function:
            profile.m[i] = MomentumFunction(culvert, y, q);
            break;
        case PointMomentum::Stepped: {
            // As StepProfile writes it at a computed depth.
            const double area = AreaAt(culvert, y);
            const double vi = q / area;
            profile.m[i] = UnitWeight * CentroidDepthAt(culvert, y) * area + WaterDensity * q * vi;
            break;
        }
    }
    profile.momentum[i] = PointMomentum::Known;
}

void CopySteps(const SteppedProfile& steps, ComputedProfile& into, int first, int count) {
    for (int i = 1; i <= count; ++i) {
        into.x[first + i - 1] = steps.points.x[i];
        into.y[first + i - 1] = steps.points.y[i];
        into.m[first + i - 1] = steps.points.m[i];
        into.momentum[first + i - 1] = steps.points.momentum[i];
    }
}

ProfilePoint SubAt(const ComputedProfile& sub, double x) {
    return PointIn(sub, SubSpan(sub, x), x);
}

ProfilePoint SupAt(const ComputedProfile& sup, double x) {
    return PointIn(sup, SupSpan(sup, x), x);
}

ProfilePoint SubAt(const Culvert& culvert, double q, ComputedProfile& sub, double x) {
    return ResolvedPointIn(culvert, q, sub, SubSpan(sub, x), x);
}

ProfilePoint SupAt(const Culvert& culvert, double q, ComputedProfile& sup, double x) {
    return ResolvedPointIn(culvert, q, sup, SupSpan(sup, x), x);
}

DischargeSolver::DischargeSolver(const Culvert& culvert, const InletRating* rating,
                                 const DischargeFlow& flow, DischargeSolution& solution)
    : culvert_(culvert), section_(culvert), rating_(rating), flow_(flow), solution_(solution) {}

// Where no depth balances the tailwater, the tailwater does not control: the
// outlet falls freely.
double DischargeSolver::TailwaterOutletDepth() {
    const Solved outlet = OutletDepthFromTailwater(culvert_, flow_.q, flow_.tw);
    if (outlet.converged) {
        return outlet.value;
    }
    solution_.fallbacks.Add(Fallback::FreeOutfall);
    return FreeOutfallDepth;
}

// The mild slope's profiles, the only ones stepped through the solver, meet
// no jump: their momentum is never read.
SteppedProfile DischargeSolver::Steps(double x0, double y0, double yEnd, int steps) {
    SteppedProfile stepped =
        StepProfile(culvert_, flow_.q, flow_.slope, x0, y0, yEnd, steps, StepMomentum::Skip);
    if (stepped.stoppedFull) {
        solution_.fallbacks.Add(Fallback::StepStoppedFull);
    }
    return stepped;
}

void DischargeSolver::ProfileStations() {
    const StationLayout layout = LayStations(culvert_.CulvLength);
    solution_.profile.x.fill(0);
    solution_.profile.count = layout.count;
    for (int i = 1; i <= layout.count; ++i) {
        solution_.profile.x[i] = layout.x[i];
    }
}

void DischargeSolver::StationsFromSub(const ComputedProfile& sub) {
    ProfileStations();
    for (int i = 1; i <= solution_.profile.count; ++i) {
        solution_.profile.y[i] = SubAt(sub, solution_.profile.x[i]).depth;
    }
}

void DischargeSolver::StationsFromSup(const ComputedProfile& sup) {
    ProfileStations();
    for (int i = 1; i <= solution_.profile.count; ++i) {
        solution_.profile.y[i] = SupAt(sup, solution_.profile.x[i]).depth;
    }
}

// Energy balance at the entrance, the approach velocity being neglected.
void DischargeSolver::InletHeadwater() {
    const double yIn = solution_.profile.y[solution_.profile.count];
    const double vIn = flow_.q / Area(yIn);
    solution_.hwEl =
        culvert_.UsInvertEl + yIn + (1 + culvert_.EntLossCoeff) * vIn * vIn / 2 / GravAccel;
}

void DischargeSolver::VelocitiesAtStations() {
    for (int i = 1; i <= solution_.profile.count; ++i) {
        solution_.profile.v[i] = flow_.q / Area(solution_.profile.y[i]);
    }
}

bool DischargeSolver::RequireFinite(const ComputedProfile& profile) {
    for (int i = 1; i <= ProfilePoints && failure_ == nullptr; ++i) {
        if (!std::isfinite(profile.x[i]) || !std::isfinite(profile.y[i])) {
            failure_ = msg::FailProfile;
        }
    }
    return failure_ == nullptr;
}

}  // namespace brookpass
