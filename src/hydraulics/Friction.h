// The culvert's friction laws and the two characteristic depths of a
// discharge: normal depth (uniform flow on the barrel slope) and critical depth.
#pragma once

#include "hydraulics/Constants.h"
#include "hydraulics/Section.h"
#include "model/Solution.h"

namespace brookpass {

// A root found by iteration, with whether it converged within its cap.
struct Solved {
    double value = 0;
    bool converged = false;
};

// Conveyance factor C of the Darcy (kind 2) and roughness-height (kind 3)
// laws, V = C (g R S)^0.5.
double ChezyFactor(Int16 roughType, double rough, double hydRadius);

// Discharge at uniform flow of a section with this area and hydraulic radius
// on bed slope s, by the roughness kind: Manning n, Darcy f or height k (m).
double UniformFlowDischarge(Int16 roughType, double rough, double area, double hydRadius, double s);

// Friction slope, m/m, of discharge q flowing in the culvert at this depth.
double FrictionSlope(const Culvert& culvert, double depth, double q,
                     double manningExponent = ManningSfExponent);
// The same where the caller has the section at the depth already.
double FrictionSlopeIn(const Culvert& culvert, const SectionProps& section, double q,
                       double manningExponent = ManningSfExponent);

// Discharge, cms, that the barrel carries at uniform flow when just full.
double FullCapacity(const Culvert& culvert, double slope);

// A characteristic depth and the fallbacks taken to find it.
struct FoundDepth {
    double depth = 0;  // m
    FallbackSet fallbacks;
};

// Normal depth of discharge q on the culvert slope: the rise when the full
// barrel carries no more at uniform flow; else Newton's method, with
// bisection where Newton cycles or stops on a false root at the crown.
FoundDepth NormalDepth(const Culvert& culvert, double q, double slope);

// Critical depth of discharge q: Newton's method on Froude number = 1, with
// bisection (or a bound of its bracket) where Newton cycles or its
// difference vanishes.
FoundDepth CriticalDepth(const Culvert& culvert, double q);

// The Newton iterations alone, for tests: value and whether it converged.
Solved NormalDepthNewton(const Culvert& culvert, double q, double slope);
Solved CriticalDepthNewton(const Culvert& culvert, double q);

}  // namespace brookpass
