#include "support/RandomProjects.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "forms/Validate.h"

namespace brookpass {
namespace {

constexpr double Gravity = 9.806;     // m/s2
constexpr int SignificantDigits = 4;  // of every generated real
constexpr int MaxAttempts = 1000;     // draws until a project passes validation

// The double nearest the decimal with that many decimals (negative: tens,
// hundreds, ...), which is what reading the decimal's text gives.
double RoundedToDecimals(double value, int decimals) {
    if (decimals >= 0) {
        const double scale = std::pow(10.0, decimals);
        return std::round(value * scale) / scale;
    }
    const double scale = std::pow(10.0, -decimals);
    return std::round(value / scale) * scale;
}

double Rounded(double value) {
    if (value == 0) {
        return 0;
    }
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return RoundedToDecimals(value, SignificantDigits - 1 - magnitude);
}

// Elevations are typed to the millimetre.
double Millimetres(double value) {
    return RoundedToDecimals(value, 3);
}

// Uniform draws from a generator whose output the C++ standard fixes, so a
// seed gives the same projects with every standard library.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}

    double Uniform(double lo, double hi) {
        const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return lo + (hi - lo) * unit;
    }
    double LogUniform(double lo, double hi) {
        return std::exp(Uniform(std::log(lo), std::log(hi)));
    }
    int Integer(int lo, int hi) { return lo + static_cast<int>(engine_() % (hi - lo + 1)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    double Real(double lo, double hi) { return Rounded(Uniform(lo, hi)); }
    double LogReal(double lo, double hi) { return Rounded(LogUniform(lo, hi)); }

  private:
    std::mt19937_64 engine_;
};

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A roughness value of the kind, within the validation range of 0.005 to the
// upper limit.
double Roughness(Draw& d, Int16 kind, double upper) {
    switch (kind) {
        case RoughManning:
            return d.Real(0.009, std::min(0.1, upper));
        case RoughDarcy:
            return d.Real(0.01, std::min(0.3, upper));
        default:
            return d.LogReal(0.005, std::min(0.3, upper));  // k, m
    }
}

// Pairs of depths rising from 0 to `top` and their widths.
void RandomPairs(Draw& d, int count, double top, double width, bool widening,
                 RealArray<MaxPairs>& depths, RealArray<MaxPairs>& widths) {
    RealArray<MaxPairs> levels{};
    for (int i = 2; i < count; ++i) {
        levels[i] = d.Uniform(0.05, 0.95);
    }
    std::sort(levels.begin() + 2, levels.begin() + count);
    double w = widening ? d.Uniform(0, 1) * width : d.Uniform(0.2, 1.2) * width;
    for (int i = 1; i <= count; ++i) {
        depths[i] = i == 1 ? 0 : i == count ? top : Rounded(levels[i] * top);
        if (widening) {
            w += d.Uniform(0, 1) * width;
        } else if (i > 1) {
            w = d.Uniform(0.2, 1.5) * width;
        }
        widths[i] = Rounded(w);
    }
    // Rounding can bring neighbouring depths together: spread them again.
    for (int i = 2; i <= count; ++i) {
        if (depths[i] <= depths[i - 1]) {
            depths[i] = Rounded(depths[i - 1] + top * 1e-3);
        }
    }
}

void RandomBarrel(Draw& d, Project& p) {
    p.ShapeCode = static_cast<Int16>(d.Integer(ShapeRound, ShapeUser));
    p.Rise = d.LogReal(0.3, 4);
    const double rise = p.Rise;
    switch (p.ShapeCode) {
        case ShapeRound:
            p.ShapeName = "Round";
            break;
        case ShapeEllipse:
            p.ShapeName = "Ellipse";
            if (d.Chance(0.5)) {  // wider than high: the top radius above half the span
                p.Span = Rounded(rise * d.Uniform(1.1, 2));
                const double least = (rise * rise + p.Span * p.Span) / (4 * rise);
                p.TopRadius = Rounded(least * d.Uniform(1.001, 2));
            } else {  // higher than wide: below half the span
                p.Span = Rounded(rise * d.Uniform(0.5, 0.9));
                p.TopRadius = Rounded(p.Span * d.Uniform(0.3, 0.49));
            }
            break;
        case ShapeArch:
            p.ShapeName = "Arch";
            p.Span = Rounded(rise * d.Uniform(0.5, 1.95));
            break;
        case ShapeBox:
            p.ShapeName = "Box";
            p.Span = Rounded(rise * d.Uniform(0.5, 3));
            break;
        default: {
            p.ShapeName = "User Defined";
            p.UserCulvCount = static_cast<Int16>(d.Integer(2, 8));
            RandomPairs(d, p.UserCulvCount, rise, rise * d.Uniform(0.5, 2), false, p.UserCulvDepth,
                        p.UserCulvTopWidth);
            // Some come to a point at the invert, some close at the top.
            if (d.Chance(0.15)) {
                p.UserCulvTopWidth[1] = 0;
            }
            if (d.Chance(0.15)) {
                p.UserCulvTopWidth[p.UserCulvCount] = 0;
            }
            break;
        }
    }
    p.CulvRoughType = static_cast<Int16>(d.Integer(RoughManning, RoughHeight));
    p.CulvRough = Roughness(d, p.CulvRoughType, 0.2);
    constexpr double TypicalEntranceLosses[] = {0, 0.2, 0.5, 0.7, 0.9};
    p.EntLossCoeff = d.Chance(0.5) ? TypicalEntranceLosses[d.Integer(0, 4)] : d.Real(0, 1);
    p.ExitLossCoeff = d.Chance(0.6) ? 1.0 : d.Real(0, 1);
    p.CulvLength = d.Chance(0.9) ? d.LogReal(5, 300) : d.LogReal(300, 3000);
    const double slope = d.Chance(0.5) ? d.LogUniform(0.0002, 0.005) : d.LogUniform(0.005, 0.1);
    p.DsInvertEl = Millimetres(d.Uniform(1, 200));
    p.UsInvertEl = Millimetres(p.DsInvertEl + std::max(Millimetres(slope * p.CulvLength), 0.001));
}

// A tailwater head low (below the outlet invert up to half the rise), high
// (up to the outlet soffit), submerging the outlet, or above the inlet soffit.
double RandomTailwater(Draw& d, const Project& p) {
    double tw;
    switch (d.Integer(0, 3)) {
        case 0:
            tw = p.DsInvertEl + p.Rise * d.Uniform(-0.5, 0.5);
            break;
        case 1:
            tw = p.DsInvertEl + p.Rise * d.Uniform(0.5, 1);
            break;
        case 2:
            tw = p.DsInvertEl + p.Rise * d.Uniform(1, 2);
            break;
        default:
            tw = p.UsInvertEl + p.Rise * d.Uniform(0.9, 1.5);
            break;
    }
    return std::max(0.0, Millimetres(tw));
}

void RandomChannel(Draw& d, Project& p) {
    p.ChnShape = static_cast<Int16>(d.Integer(ChnRectangular, ChnUser));
    p.ChnBedEl = std::max(0.01, Millimetres(p.DsInvertEl + p.Rise * d.Uniform(-0.5, 0.3)));
    p.ChnSlope = d.LogReal(0.0005, 0.05);
    p.ChnRoughType = static_cast<Int16>(d.Integer(RoughManning, RoughHeight));
    p.ChnRough = Roughness(d, p.ChnRoughType, 0.4);
    const double width = std::max(p.Span, p.Rise);
    switch (p.ChnShape) {
        case ChnRectangular:
            p.ChnBedWidth = Rounded(width * d.LogUniform(0.3, 5));
            break;
        case ChnTrapezoidal:
            p.ChnBedWidth = Rounded(width * d.LogUniform(0.3, 5));
            p.ChnSideSlope = d.Chance(0.1) ? 0 : d.Real(0.25, 4);
            break;
        default:
            p.UserChnCount = static_cast<Int16>(d.Integer(2, 10));
            RandomPairs(d, p.UserChnCount, Rounded(p.Rise * d.Uniform(0.5, 3)),
                        width * d.Uniform(0.3, 2), true, p.UserChnDepth, p.UserChnTopWidth);
            break;
    }
}

void RandomBoundary(Draw& d, Project& p) {
    // The discharges around what the barrel passes at critical flow when
    // full, from a trickle to well over it.
    double reference = p.Rise * std::max(p.Span, p.Rise);
    if (p.ShapeCode == ShapeRound) {
        reference = 0.785 * p.Rise * p.Rise;
    }
    reference *= std::sqrt(Gravity * p.Rise);
    p.NumQ = static_cast<Int16>(d.Integer(1, MaxDischarges));
    for (int i = 1; i <= p.NumQ; ++i) {
        p.Discharge[i] = Rounded(d.LogUniform(0.005, 2) * reference);
    }
    p.TWMethod = d.Chance(0.5) ? TWSpecified : TWCalculated;
    if (p.TWMethod == TWSpecified) {
        for (int i = 1; i <= p.NumQ; ++i) {
            p.TWHeadEl[i] = RandomTailwater(d, p);
        }
    } else {
        RandomChannel(d, p);
    }
}

}  // namespace

Project RandomProject(std::uint64_t seed, std::uint64_t index) {
    Draw d(SplitMix(SplitMix(seed) ^ index));
    for (int attempt = 0;; ++attempt) {
        Project p;
        ResetProject(p);
        p.ProjectDesc = "Random culvert " + std::to_string(seed) + "/" + std::to_string(index);
        RandomBarrel(d, p);
        RandomBoundary(d, p);
        if (ValidateInput(p).ok() || attempt == MaxAttempts) {
            return p;
        }
    }
}

}  // namespace brookpass
