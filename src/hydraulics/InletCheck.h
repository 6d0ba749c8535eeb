// An independent check of inlet control: the headwater an inlet of a known
// configuration needs to pass a discharge, by the regression equations of
// the federal culvert design manual, beside the method's own headwater.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/InletCatalogue.h"
#include "model/Project.h"

namespace brookpass {

// Slope correction Ks of the configuration: -0.5, or +0.7 when mitered.
double InletSlopeCoeff(const InletConfig& config);

// Ku Q / (A D^0.5), the discharge intensity the equations are written in,
// with A the full area and D the rise of the barrel.
double InletDischargeIntensity(const Culvert& culvert, double q);

// Headwater depth above the inlet invert, m, that the configuration needs to
// pass discharge q (cms) on barrel slope s (m/m): unsubmerged up to an
// intensity of 3.5, submerged from 4.0, and linear in the intensity between
// the two. None when the configuration does not fit the barrel or the result
// is not a finite number. criticalDepth is the barrel's critical depth at q
// (CriticalDepth's) where the caller has it already, spared a second search.
std::optional<double> InletControlDepth(const Culvert& culvert, double slope, double q,
                                        const InletConfig& config,
                                        std::optional<double> criticalDepth = std::nullopt);

// The headwater elevation, m, that the culvert's inlet configuration needs
// to pass discharge q (cms) on the barrel's slope; none without a
// configuration that fits the shape. criticalDepth as for InletControlDepth.
std::optional<double> InletCheckHWElAt(const Culvert& culvert, double q,
                                       std::optional<double> criticalDepth = std::nullopt);

}  // namespace brookpass
