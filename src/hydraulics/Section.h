// Area, wetted perimeter and top width of the culvert barrel at a depth, for
// the five shapes, and the quantities built on them.
#pragma once

#include "model/Project.h"

namespace brookpass {

struct SectionProps {
    double SecArea = 0;      // m2
    double SecPerim = 0;     // m
    double SecTopWidth = 0;  // m
};

// Clamps the depth first to the rise and then up to TinyDepth, writes the
// clamped value back to the caller's variable, and returns the section there.
SectionProps SectionAt(const Project& project, double& depth);

// Depth of the centroid of the flow area below the water surface, m, by
// twenty horizontal strips; the depth itself is not clamped for the caller.
double CentroidDepthAt(const Project& project, double depth);

// Momentum function, N: hydrostatic thrust plus momentum flux.
double MomentumFunction(const Project& project, double depth, double q);

// Area at a depth without touching the caller's value.
inline double AreaAt(const Project& project, double depth) {
    return SectionAt(project, depth).SecArea;
}
inline double TopWidthAt(const Project& project, double depth) {
    return SectionAt(project, depth).SecTopWidth;
}

// The Ellipse's four-arc geometry: side-arc radius and the height above the
// invert where the bottom arc meets the side arcs.
double EllipseSideRadius(double rise, double span, double topRadius);

}  // namespace brookpass
