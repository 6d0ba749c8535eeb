#include "analysis/RoadOvertopping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace brookpass {

namespace {

// Exact by the international yard and pound agreement of 1959.
constexpr double FootMetres = 0.3048;
// Turns a weir coefficient in foot units (ft^0.5/s) into SI (m^0.5/s):
// Q = C L h^1.5 carries one power of length more on the right than C.
const double CoeffFeetToSI = std::sqrt(FootMetres);

struct CurvePoint {
    double x;
    double y;
};

// The roadway overtopping curves of the Federal Highway Administration,
// "Bridge Waterways Analysis Model: Research Report", FHWA/RD-86/108 (1986),
// figure 10, the curves that the culvert design manual HDS-5 reprints as
// figure III-11, read as points with straight lines between them and flat
// beyond the ends; the same points as the roadway weir module of the EPA's
// storm-water management model tabulates.
//
// Cr by the head over the crest in feet, where h / Lr <= 0.15.
constexpr std::array<CurvePoint, 4> CrLowPaved{
    {{0.0, 2.85}, {0.2, 2.95}, {0.7, 3.03}, {4.0, 3.05}}};
constexpr std::array<CurvePoint, 8> CrLowGravel{{{0.0, 2.5},
                                                 {0.5, 2.7},
                                                 {1.0, 2.8},
                                                 {1.5, 2.9},
                                                 {2.0, 2.98},
                                                 {2.5, 3.02},
                                                 {3.0, 3.03},
                                                 {4.0, 3.05}}};
// Cr by h / Lr, where h / Lr > 0.15.
constexpr double CrHeadOverWidthLimit = 0.15;
constexpr std::array<CurvePoint, 2> CrHighPaved{{{0.15, 3.05}, {0.25, 3.10}}};
constexpr std::array<CurvePoint, 2> CrHighGravel{{{0.15, 2.95}, {0.30, 3.10}}};
// kt by ht / h.
constexpr std::array<CurvePoint, 9> KtPaved{{{0.8, 1.0},
                                             {0.85, 0.98},
                                             {0.90, 0.92},
                                             {0.93, 0.85},
                                             {0.95, 0.80},
                                             {0.97, 0.70},
                                             {0.98, 0.60},
                                             {0.99, 0.50},
                                             {1.00, 0.40}}};
constexpr std::array<CurvePoint, 12> KtGravel{{{0.75, 1.00},
                                               {0.80, 0.985},
                                               {0.83, 0.97},
                                               {0.86, 0.93},
                                               {0.89, 0.90},
                                               {0.90, 0.87},
                                               {0.92, 0.80},
                                               {0.94, 0.70},
                                               {0.96, 0.60},
                                               {0.98, 0.50},
                                               {0.99, 0.40},
                                               {1.00, 0.24}}};

// Above this share of its head the tailwater submerges the crest.
constexpr double SubmergedRatio = 0.8;

double OnCurve(std::span<const CurvePoint> curve, double x) {
    if (x <= curve.front().x)
        return curve.front().y;
    if (x >= curve.back().x)
        return curve.back().y;
    const auto upper = std::find_if(curve.begin(), curve.end(),
                                    [x](const CurvePoint& point) { return x <= point.x; });
    const CurvePoint& a = *(upper - 1);
    const CurvePoint& b = *upper;
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

std::span<const CurvePoint> KtCurve(RoadSurface surface) {
    if (surface == RoadSurface::Gravel)
        return KtGravel;
    return KtPaved;
}

// 5-point Gauss-Legendre rule on [a, b] (Abramowitz and Stegun, table 25.4).
template <class F>
double GaussLegendre5(const F& f, double a, double b) {
    static constexpr std::array<double, 3> Node{0.0, 0.5384693101056831, 0.9061798459386640};
    static constexpr std::array<double, 3> Weight{0.5688888888888889, 0.4786286704993665,
                                                  0.2369268850561891};
    const double mid = (a + b) / 2;
    const double half = (b - a) / 2;
    double sum = Weight[0] * f(mid);
    for (int i = 1; i < 3; ++i)
        sum += Weight[i] * (f(mid - half * Node[i]) + f(mid + half * Node[i]));
    return sum * half;
}

// Halves the interval until the rule on the halves agrees with the rule on
// the whole within the tolerance, which halves with the interval.
template <class F>
double AdaptiveIntegral(const F& f, double a, double b, double whole, double tolerance, int depth) {
    const double mid = (a + b) / 2;
    const double left = GaussLegendre5(f, a, mid);
    const double right = GaussLegendre5(f, mid, b);
    constexpr int MaxDepth = 40;
    if (depth >= MaxDepth || std::abs(left + right - whole) <= tolerance)
        return left + right;
    return AdaptiveIntegral(f, a, mid, left, tolerance / 2, depth + 1) +
           AdaptiveIntegral(f, mid, b, right, tolerance / 2, depth + 1);
}

// The heads (m) between lo and hi at which a coefficient's curve bends or
// steps, for a crest whose headwater stands drop (m) above the tailwater head.
std::vector<double> BreakHeads(const Roadway& road, double drop, double lo, double hi) {
    std::vector<double> heads{lo, hi};
    const auto add = [&](double h) {
        if (h > lo && h < hi)
            heads.push_back(h);
    };
    if (road.Surface != RoadSurface::User) {
        const bool paved = road.Surface == RoadSurface::Paved;
        for (const CurvePoint& point : paved ? std::span<const CurvePoint>(CrLowPaved)
                                             : std::span<const CurvePoint>(CrLowGravel))
            add(point.x * FootMetres);
        for (const CurvePoint& point : paved ? std::span<const CurvePoint>(CrHighPaved)
                                             : std::span<const CurvePoint>(CrHighGravel))
            add(point.x * road.TopWidth);
    }
    // ht / h = 1 - drop / h: the submergence curve's points lie at
    // h = drop / (1 - ratio), and ht reaches 0 at h = drop.
    if (drop > 0) {
        add(drop);
        for (const CurvePoint& point : KtCurve(road.Surface))
            if (point.x < 1)
                add(drop / (1 - point.x));
    }
    std::sort(heads.begin(), heads.end());
    return heads;
}

}  // namespace

double RoadCoefficientCr(RoadSurface surface, double head, double topWidth) {
    const bool paved = surface != RoadSurface::Gravel;
    const double ratio = head / topWidth;
    if (ratio <= CrHeadOverWidthLimit)
        return OnCurve(paved ? std::span<const CurvePoint>(CrLowPaved) : CrLowGravel,
                       head / FootMetres);
    return OnCurve(paved ? std::span<const CurvePoint>(CrHighPaved) : CrHighGravel, ratio);
}

double SubmergenceFactorKt(RoadSurface surface, double submergence) {
    return OnCurve(KtCurve(surface), submergence);
}

double RoadWeirCoefficient(const Roadway& road, double h, double ht) {
    const double kt = ht > 0 ? SubmergenceFactorKt(road.Surface, ht / h) : 1.0;
    if (road.Surface == RoadSurface::User)
        return road.UserCd * kt;
    return RoadCoefficientCr(road.Surface, h, road.TopWidth) * kt * CoeffFeetToSI;
}

RoadFlow RoadOvertoppingFlow(const Roadway& road, double hwEl, double twHeadEl) {
    RoadFlow flow;
    if (!road.Overtopping)
        return flow;
    const double drop = hwEl - twHeadEl;
    const auto unitFlow = [&](double h) {
        return h > 0 ? RoadWeirCoefficient(road, h, h - drop) * std::pow(h, 1.5) : 0.0;
    };
    const auto note = [&](double h, double length) {
        flow.length += length;
        flow.maxDepth = std::max(flow.maxDepth, h);
        if (h - drop > SubmergedRatio * h)
            flow.submerged = true;
    };
    for (std::size_t i = 0; i + 1 < road.Crest.size(); ++i) {
        const CrestPoint& a = road.Crest[i];
        const CrestPoint& b = road.Crest[i + 1];
        const double ha = hwEl - a.Elevation;
        const double hb = hwEl - b.Elevation;
        const double run = b.Station - a.Station;
        if (a.Elevation == b.Elevation) {
            if (ha <= 0)
                continue;
            flow.q += unitFlow(ha) * run;
            note(ha, run);
            continue;
        }
        const double hi = std::max(ha, hb);
        if (hi <= 0)
            continue;
        const double lo = std::max(0.0, std::min(ha, hb));
        // dx = dh / |dz/dx| along a straight piece.
        const double runPerHead = run / std::abs(b.Elevation - a.Elevation);
        const std::vector<double> heads = BreakHeads(road, drop, lo, hi);
        double integral = 0;
        for (std::size_t k = 0; k + 1 < heads.size(); ++k) {
            const double from = heads[k];
            const double to = heads[k + 1];
            const double whole = GaussLegendre5(unitFlow, from, to);
            // A bound on the piece's integral: Cd stays below 2.2 m^0.5/s.
            const double tolerance = 1e-12 * 2.2 * std::pow(to, 1.5) * (to - from);
            integral += AdaptiveIntegral(unitFlow, from, to, whole, tolerance, 0);
        }
        flow.q += integral * runPerHead;
        note(hi, (hi - lo) * runPerHead);
    }
    return flow;
}

double LowestCrestEl(const Roadway& road) {
    double lowest = road.Crest.empty() ? 0 : road.Crest.front().Elevation;
    for (const CrestPoint& point : road.Crest)
        lowest = std::min(lowest, point.Elevation);
    return lowest;
}

}  // namespace brookpass
