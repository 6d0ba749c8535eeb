#include "hydraulics/Friction.h"

#include <cmath>

#include "hydraulics/Section.h"

namespace brookpass {
namespace {

// The iterations evaluate the section at depth after depth: its shape's
// constants are worked out once for each search (CulvertSection).
double UniformDischargeAt(const CulvertSection& section, double& depth, double slope) {
    const Culvert& culvert = section.culvert();
    const SectionProps s = section.At(depth);
    return UniformFlowDischarge(culvert.CulvRoughType, culvert.CulvRough, s.SecArea,
                                s.SecArea / s.SecPerim, slope);
}

// 1 - Froude number squared.
double CriticalResidual(const CulvertSection& section, double q, double depth) {
    const SectionProps s = section.At(depth);
    return 1 - q * q * s.SecTopWidth / (GravAccel * s.SecArea * s.SecArea * s.SecArea);
}

// Halves [lo, hi] until it is narrower than the tolerance and returns its
// midpoint; f(lo) and f(hi) are taken to differ in sign.
template <typename F>
double Bisect(double lo, double hi, F f) {
    const bool loPositive = f(lo) > 0;
    // 200 halvings narrow any finite bracket below the tolerance.
    for (int round = 0; round < 200 && hi - lo >= NewtonTolerance; ++round) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) > 0) == loPositive) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

double PullNormalToCrown(double depth, double rise) {
    return depth > rise - NormalAtCrownBand ? rise : depth;
}

}  // namespace

double ChezyFactor(Int16 roughType, double rough, double hydRadius) {
    if (roughType == RoughDarcy) {
        return std::pow(DarcyFactor / rough, 0.5);
    }
    return LogLawFactor * std::log(LogLawRatio * hydRadius / rough);
}

double UniformFlowDischarge(Int16 roughType, double rough, double area, double hydRadius,
                            double s) {
    if (roughType == RoughManning) {
        return (area / rough) * std::pow(hydRadius, ManningQExponent) * std::pow(s, 0.5);
    }
    return ChezyFactor(roughType, rough, hydRadius) * area *
           std::pow(GravAccel * hydRadius * s, 0.5);
}

double FrictionSlope(const Culvert& culvert, double depth, double q, double manningExponent) {
    return FrictionSlopeIn(culvert, SectionAt(culvert, depth), q, manningExponent);
}

double FrictionSlopeIn(const Culvert& culvert, const SectionProps& s, double q,
                       double manningExponent) {
    const double r = s.SecArea / s.SecPerim;
    const double v = q / s.SecArea;
    if (culvert.CulvRoughType == RoughManning) {
        return culvert.CulvRough * culvert.CulvRough * v * v / std::pow(r, manningExponent);
    }
    const double c = ChezyFactor(culvert.CulvRoughType, culvert.CulvRough, r);
    return v * v / (GravAccel * r * c * c);
}

double FullCapacity(const Culvert& culvert, double slope) {
    double depth = culvert.Rise;
    return UniformDischargeAt(CulvertSection(culvert), depth, slope);
}

Solved NormalDepthNewton(const Culvert& culvert, double q, double slope) {
    const CulvertSection section(culvert);
    const double rise = culvert.Rise;
    double y = rise / 2;
    Solved result;
    for (int round = 0; round < NewtonMaxRounds; ++round) {
        // The iterate itself is clamped into the section.
        const double g0 = q - UniformDischargeAt(section, y, slope);
        double above = y + NewtonStep;
        const double g1 = q - UniformDischargeAt(section, above, slope);
        const double d = (g1 - g0) / NewtonStep;
        if (d == 0) {
            return {y, true};
        }
        double next = y - g0 / d;
        if (next >= rise) {
            next = rise - NewtonStep;
        }
        result.value = next;
        if (std::fabs(next - y) < NewtonTolerance) {
            result.converged = true;
            return result;
        }
        y = next;
    }
    return result;
}

FoundDepth NormalDepth(const Culvert& culvert, double q, double slope) {
    const double rise = culvert.Rise;
    FoundDepth found;
    if (FullCapacity(culvert, slope) <= q) {
        found.depth = rise;
        found.fallbacks.Add(Fallback::NormalDepthAtRise);
        return found;
    }
    const Solved newton = NormalDepthNewton(culvert, q, slope);
    const double depth = PullNormalToCrown(newton.value, rise);
    // A depth pulled up to the crown is false when uniform flow just below
    // the crown already carries more than q: the real root lies lower.
    double belowCrown = rise - NormalAtCrownBand;
    const bool falseCrownRoot =
        depth == rise && UniformDischargeAt(CulvertSection(culvert), belowCrown, slope) > q;
    if (newton.converged && !falseCrownRoot) {
        found.depth = depth;
        return found;
    }
    const CulvertSection section(culvert);
    const double bisected = Bisect(
        TinyDepth, rise, [&](double y) { return q - UniformDischargeAt(section, y, slope); });
    found.depth = PullNormalToCrown(bisected, rise);
    found.fallbacks.Add(Fallback::NormalDepthBisected);
    return found;
}

Solved CriticalDepthNewton(const Culvert& culvert, double q) {
    const CulvertSection section(culvert);
    const double rise = culvert.Rise;
    double y = rise / 2;
    Solved result;
    for (int round = 0; round < NewtonMaxRounds; ++round) {
        const double f0 = CriticalResidual(section, q, y);
        const double f1 = CriticalResidual(section, q, y + NewtonStep);
        if (f1 - f0 == 0) {
            return result;  // no slope to follow: not converged
        }
        double next = y - f0 / ((f1 - f0) / NewtonStep);
        if (next < MinCriticalDepth) {
            next = MinCriticalDepth;
        }
        result.value = next;
        if (next >= rise - NewtonStep || std::fabs(next - y) < NewtonTolerance) {
            result.converged = true;
            return result;
        }
        y = next;
    }
    return result;
}

FoundDepth CriticalDepth(const Culvert& culvert, double q) {
    const double rise = culvert.Rise;
    const Solved newton = CriticalDepthNewton(culvert, q);
    double depth = newton.value;
    FoundDepth found;
    if (!newton.converged) {
        found.fallbacks.Add(Fallback::CriticalDepthBisected);
        const CulvertSection section(culvert);
        const auto residual = [&](double y) { return CriticalResidual(section, q, y); };
        if (residual(MinCriticalDepth) >= 0) {
            depth = MinCriticalDepth;
        } else if (residual(rise) <= 0) {
            depth = rise;
        } else {
            depth = Bisect(MinCriticalDepth, rise, residual);
        }
        if (depth < MinCriticalDepth) {
            depth = MinCriticalDepth;
        }
    }
    found.depth = depth > rise ? rise : depth;
    return found;
}

}  // namespace brookpass
