// An independent check of inlet control: the headwater an inlet of a known
// configuration needs to pass a discharge, by the regression equations of
// the federal culvert design manual, beside the method's own headwater.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/Project.h"

namespace brookpass {

// The unsubmerged equation of a configuration: form 1 builds on the specific
// head at critical depth, form 2 is a weir-like power law.
enum class InletForm : Int16 { Form1 = 1, Form2 = 2 };

// One inlet configuration: a stable key (stored in project files), its words,
// the barrel shape it fits and the constants of its equations.
struct InletConfig {
    std::string_view key;
    std::string_view words;
    Int16 shapeCode;  // the ShapeCodes value whose barrel it fits
    InletForm form;
    double K;      // unsubmerged coefficient
    double M;      // unsubmerged exponent
    double c;      // submerged coefficient
    double Y;      // submerged constant
    bool mitered;  // the inlet is mitered to the embankment slope
};

// Every configuration, grouped by shape in the order of the source table.
std::span<const InletConfig> InletCatalogue();

// The configuration of this key, or none.
const InletConfig* FindInletConfig(std::string_view key);

// The configuration of this key when it fits the shape, or none: a User
// Defined barrel fits no configuration.
const InletConfig* InletConfigFor(std::string_view key, Int16 shapeCode);

// Why the key gives the project no configuration: not in the catalogue, or
// of another shape; empty when it fits.
std::string InletConfigProblem(std::string_view key, const Project& project);

// Slope correction Ks of the configuration: -0.5, or +0.7 when mitered.
double InletSlopeCoeff(const InletConfig& config);

// Ku Q / (A D^0.5), the discharge intensity the equations are written in,
// with A the full area and D the rise of the barrel.
double InletDischargeIntensity(const Culvert& culvert, double q);

// Headwater depth above the inlet invert, m, that the configuration needs to
// pass discharge q (cms) on barrel slope s (m/m): unsubmerged up to an
// intensity of 3.5, submerged from 4.0, and linear in the intensity between
// the two. None when the configuration does not fit the barrel or the result
// is not a finite number.
std::optional<double> InletControlDepth(const Culvert& culvert, double slope, double q,
                                        const InletConfig& config);

// The headwater elevation, m, that the culvert's inlet configuration needs
// to pass discharge q (cms) on the barrel's slope; none without a
// configuration that fits the shape.
std::optional<double> InletCheckHWElAt(const Culvert& culvert, double q);

// Whether the barrel has an inlet configuration that fits its shape, so
// that the check applies.
bool HasInletCheck(const Culvert& culvert);

}  // namespace brookpass
