#include "hydraulics/InletCheck.h"

#include <cmath>

#include "hydraulics/Constants.h"
#include "hydraulics/Friction.h"
#include "hydraulics/Section.h"

namespace brookpass {
namespace {

// Ku turns the equations, fitted in feet and cubic feet per second, into SI
// units: with Q in m3/s, A in m2 and D in m, Ku Q / (A D^0.5) is the
// foot-unit intensity, since 35.3147 / (10.7639 x 3.28084^0.5) = 1.811.
constexpr double InletUnitFactor = 1.811;
// Ks, the slope correction, and its sign for an inlet mitered to the slope.
constexpr double InletSlopeCorrection = -0.5;
constexpr double InletSlopeCorrectionMitered = 0.7;
// Up to this intensity the inlet acts as a weir; from the second on, as an
// orifice; in between the headwater is interpolated linearly.
constexpr double UnsubmergedLimit = 3.5;
constexpr double SubmergedLimit = 4.0;

// Specific head at critical depth, m: the depth plus its velocity head,
// which at critical flow is half the hydraulic depth A / T. Taken as V^2 / 2 g
// so that it stays finite where the critical depth is held at the crown.
double CriticalSpecificHead(const Culvert& culvert, double q, std::optional<double> criticalDepth) {
    const double dc = criticalDepth ? *criticalDepth : CriticalDepth(culvert, q).depth;
    const double v = q / AreaAt(culvert, dc);
    return dc + v * v / (2 * GravAccel);
}

// HW/D of the unsubmerged equation at intensity x.
double UnsubmergedRatio(const Culvert& culvert, double slope, double q, double x,
                        const InletConfig& config, std::optional<double> criticalDepth) {
    const double weir = config.K * std::pow(x, config.M);
    if (config.form == InletForm::Form2) {
        return weir;
    }
    return CriticalSpecificHead(culvert, q, criticalDepth) / culvert.Rise + weir +
           InletSlopeCoeff(config) * slope;
}

// HW/D of the submerged (orifice) equation at intensity x.
double SubmergedRatio(double slope, double x, const InletConfig& config) {
    return config.c * x * x + config.Y + InletSlopeCoeff(config) * slope;
}

}  // namespace

double InletSlopeCoeff(const InletConfig& config) {
    return config.mitered ? InletSlopeCorrectionMitered : InletSlopeCorrection;
}

double InletDischargeIntensity(const Culvert& culvert, double q) {
    const double area = AreaAt(culvert, culvert.Rise);
    return InletUnitFactor * q / (area * std::sqrt(culvert.Rise));
}

std::optional<double> InletControlDepth(const Culvert& culvert, double slope, double q,
                                        const InletConfig& config,
                                        std::optional<double> criticalDepth) {
    if (config.shapeCode != culvert.ShapeCode || !(culvert.Rise > 0) || !(q > 0)) {
        return std::nullopt;
    }
    const double x = InletDischargeIntensity(culvert, q);
    double ratio;
    if (x <= UnsubmergedLimit) {
        ratio = UnsubmergedRatio(culvert, slope, q, x, config, criticalDepth);
    } else if (x >= SubmergedLimit) {
        ratio = SubmergedRatio(slope, x, config);
    } else {
        // The two equations at the ends of the transition, the unsubmerged
        // one at the discharge whose intensity is 3.5.
        const double qLimit = q * UnsubmergedLimit / x;
        const double low =
            UnsubmergedRatio(culvert, slope, qLimit, UnsubmergedLimit, config, std::nullopt);
        const double high = SubmergedRatio(slope, SubmergedLimit, config);
        ratio = low + (high - low) * (x - UnsubmergedLimit) / (SubmergedLimit - UnsubmergedLimit);
    }
    const double depth = ratio * culvert.Rise;
    if (!std::isfinite(depth)) {
        return std::nullopt;
    }
    return depth;
}

std::optional<double> InletCheckHWElAt(const Culvert& culvert, double q,
                                       std::optional<double> criticalDepth) {
    const InletConfig* config = InletConfigFor(culvert.InletConfig, culvert.ShapeCode);
    if (config == nullptr || !(culvert.CulvLength > 0)) {
        return std::nullopt;
    }
    const double slope = (culvert.UsInvertEl - culvert.DsInvertEl) / culvert.CulvLength;
    const std::optional<double> depth =
        InletControlDepth(culvert, slope, q, *config, criticalDepth);
    if (!depth) {
        return std::nullopt;
    }
    return culvert.UsInvertEl + *depth;
}

}  // namespace brookpass
