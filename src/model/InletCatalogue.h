// The catalogue of inlet configurations: a plain table of each
// configuration's key (stored in project files), words, the barrel shape it
// fits and the constants of its inlet-control equations, with the look-ups
// by key. The equations themselves are the engine's (hydraulics/InletCheck).
#pragma once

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

// Whether the barrel has an inlet configuration that fits its shape, so
// that the check applies.
bool HasInletCheck(const Culvert& culvert);

}  // namespace brookpass
