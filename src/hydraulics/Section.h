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

// The Ellipse's four arcs: side-arc radius, height of the junctions of the
// bottom arc with the side arcs, and the full section's area and perimeter.
struct EllipseGeometry {
    double sideRadius = 0;     // m
    double junction = 0;       // m above the invert
    double bottomAngle = 0;    // rad
    double sideAngle = 0;      // rad
    double fullArea = 0;       // m2
    double fullPerimeter = 0;  // m
};

// The culvert section with the constants of its shape worked out once (for
// the Ellipse, its arcs), for the integrations that evaluate it at twenty-one
// depths in a row; the same numbers as SectionAt.
class CulvertSection {
  public:
    explicit CulvertSection(const Culvert& culvert);
    // As SectionAt: clamps the depth and writes it back.
    SectionProps At(double& depth) const;
    // The top width alone, as At would give it, at less cost.
    double TopWidthAt(double depth) const;
    double AreaAt(double depth) const { return At(depth).SecArea; }
    const Culvert& culvert() const { return culvert_; }

  private:
    const Culvert& culvert_;
    EllipseGeometry ellipse_;
};

// Clamps the depth first to the rise and then up to TinyDepth, writes the
// clamped value back to the caller's variable, and returns the section there.
SectionProps SectionAt(const Culvert& culvert, double& depth);

// Depth of the centroid of the flow area below the water surface, m, by
// twenty horizontal strips; the depth itself is not clamped for the caller.
double CentroidDepthAt(const Culvert& culvert, double depth);

// Momentum function, N: hydrostatic thrust plus momentum flux.
double MomentumFunction(const Culvert& culvert, double depth, double q);

// Area at a depth without touching the caller's value.
inline double AreaAt(const Culvert& culvert, double depth) {
    return SectionAt(culvert, depth).SecArea;
}
inline double TopWidthAt(const Culvert& culvert, double depth) {
    return SectionAt(culvert, depth).SecTopWidth;
}

// The Ellipse's four-arc geometry: side-arc radius and the height above the
// invert where the bottom arc meets the side arcs.
double EllipseSideRadius(double rise, double span, double topRadius);

}  // namespace brookpass
