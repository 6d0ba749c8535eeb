/*
 * Turns a culvert's shape code and a water depth into flow area, wetted perimeter and top width.
 * The depth is clamped first, then a switch picks closed forms for the round, ellipse, arch and
 * box shapes, or a walk over depth-width pairs for the user shape. The ellipse's arc constants are
 * worked out once, when a CulvertSection is built, and shared by later calls. The width-only path
 * repeats the branches of the full one, so a change to one belongs in both. Centroid depth sums
 * those widths in strips, and the momentum function builds on it.
 */
#include "hydraulics/Section.h"

#include <cmath>

#include "hydraulics/Constants.h"

namespace brookpass {
namespace {

double Square(double x) {
    return x * x;
}

// arccos(c) written as arctan(-c / sqrt(1 - c c)) + pi/2 with pi/2 as 1.5708.
double ArccosForm(double c) {
    // At c = 1 the division gives minus infinity, whose arctan still brings the sum to about 0; a
    // c even slightly beyond 1 or -1 gives NaN.
    return std::atan(-c / std::sqrt(1 - c * c)) + HalfPiArccos;
}

// Top width of a circular segment of radius r whose half-angle at the
// centre is theta.
double SegmentWidth(double r, double theta) {
    return 2 * r * std::sin(theta);
}

// A circular segment of radius r whose half-angle at the centre is theta.
SectionProps CircularSegment(double r, double theta) {
    SectionProps s;
    s.SecTopWidth = SegmentWidth(r, theta);
    // Circular sector less the triangle under the surface. Past half full the cosine is negative,
    // so the triangle is added: r = 1 and theta = 2.094 give 2.094 + 0.433 = 2.527.
    s.SecArea = theta * r * r - r * r * std::sin(theta) * std::cos(theta);
    s.SecPerim = 2 * theta * r;
    return s;
}

double RoundAngle(double d, double y) {
    const double r = d / 2;
    // Near the crown the ratio approaches -1, where rounding can leave nothing, or less, under the
    // square root; the fixed angle avoids that.
    return std::fabs(y - d) < FullTolerance ? PiFull : ArccosForm((r - y) / r);
}

SectionProps RoundAt(double d, double y) {
    return CircularSegment(d / 2, RoundAngle(d, y));
}

EllipseGeometry EllipseGeometryOf(double d, double s, double rt) {
    EllipseGeometry g;
    const double rs = EllipseSideRadius(d, s, rt);
    // The junction lies on the line through the bottom-arc and side-arc centres, rs beyond the
    // latter. For d = 2, s = 3 and rt = 2, rs is 0.75 and a = 1 - 0.75 * 1 / 1.25 = 0.4.
    const double a = d / 2 - rs * (rt - d / 2) / (rt - rs);
    const double thetaB = ArccosForm((rt - a) / rt);
    const double phi = HalfPiEllipse - thetaB;
    g.sideRadius = rs;
    g.junction = a;
    // Four equal quarters, each a sector of both arcs less the triangle between their centres that
    // the two sectors count wrongly.
    g.fullArea =
        2 * (thetaB * rt * rt - (rt - rs) * (s / 2 - rs) * std::cos(thetaB) + phi * rs * rs);
    g.fullPerimeter = 2 * (2 * thetaB * rt + 2 * phi * rs);
    return g;
}

// In the side arcs: alpha is the angle of the surface's end above (negative)
// or below the mid-line, seen from the side-arc centre.
double SideArcAngle(const EllipseGeometry& g, double d, double y) {
    // Positive below mid-height and negative above it; the formulas that use alpha rely on this
    // sign to subtract or add.
    const double t = (d / 2 - y) / g.sideRadius;
    return std::atan(t / std::sqrt(1 - t * t));
}

double SideArcWidth(const EllipseGeometry& g, double s, double alpha) {
    const double rs = g.sideRadius;
    return s - 2 * rs + 2 * rs * std::cos(alpha);
}

// In the top arc: the half-angle of the dry segment above the water.
double TopArcAngle(double d, double rt, double y) {
    // The top arc's centre is at height d - rt, so the numerator is the surface's height above it.
    return ArccosForm((rt - d + y) / rt);
}

double EllipseWidthAt(const EllipseGeometry& g, double d, double s, double rt, double y) {
    const double a = g.junction;
    // The zones and their boundaries must match those in EllipseAt, or the width alone would
    // differ from the full section's.
    if (y < a) {
        return SegmentWidth(rt, ArccosForm((rt - y) / rt));
    }
    if (y < d - a) {
        return SideArcWidth(g, s, SideArcAngle(g, d, y));
    }
    if (std::fabs(y - d) < FullTolerance) {
        return 0;
    }
    return SegmentWidth(rt, TopArcAngle(d, rt, y));
}

SectionProps EllipseAt(const EllipseGeometry& g, double d, double s, double rt, double y) {
    const double rs = g.sideRadius;
    const double a = g.junction;
    const double fullArea = g.fullArea;
    const double fullPerim = g.fullPerimeter;

    if (y < a) {
        return CircularSegment(rt, ArccosForm((rt - y) / rt));
    }
    SectionProps p;
    if (y < d - a) {
        const double alpha = SideArcAngle(g, d, y);
        p.SecTopWidth = SideArcWidth(g, s, alpha);
        // Starts from the half-full area and takes off the band between the surface and
        // mid-height. Above mid-height both alpha and d / 2 - y are negative, so the same terms
        // add the band.
        p.SecArea = fullArea / 2 - alpha * rs * rs - rs * rs * std::sin(alpha) * std::cos(alpha) -
                    (s - 2 * rs) * (d / 2 - y);
        p.SecPerim = fullPerim / 2 - 2 * alpha * rs;
        return p;
    }
    if (std::fabs(y - d) < FullTolerance) {
        p.SecTopWidth = 0;
        p.SecArea = fullArea;
        p.SecPerim = fullPerim;
        return p;
    }
    const double theta = TopArcAngle(d, rt, y);
    p.SecTopWidth = SegmentWidth(rt, theta);
    // The full area less the dry segment under the crown, since theta here measures the dry part.
    p.SecArea = fullArea - theta * rt * rt + rt * rt * std::sin(theta) * std::cos(theta);
    p.SecPerim = fullPerim - 2 * theta * rt;
    return p;
}

// Angle of the surface's end above the springing of the arch; only above the
// walls.
double ArchAngle(double d, double s, double y) {
    const double h = d - s / 2;
    const double r = s / 2;
    const double a = (y - h) / r;
    // The ratio reaches 1 at the crown, where the arcsine form would divide by zero.
    return a < 1 ? std::atan(a / std::pow(1 - a * a, 0.5)) : HalfPiArchCrown;
}

double ArchWidthAt(double d, double s, double y) {
    if (y <= d - s / 2) {
        return s;
    }
    return 2 * (s / 2) * std::cos(ArchAngle(d, s, y));
}

SectionProps ArchAt(double d, double s, double y) {
    const double h = d - s / 2;  // wall height under the semicircle
    const double r = s / 2;
    SectionProps p;
    if (y <= h) {
        p.SecArea = y * s;
        p.SecPerim = s + 2 * y;
        p.SecTopWidth = s;
        return p;
    }
    const double theta = ArchAngle(d, s, y);
    // Bed, both walls and two arcs. For d = 3, s = 4 and y = 2: h = 1, r = 2, theta = 0.524, so
    // the perimeter is 4 + 2 + 2.09 = 8.09.
    p.SecPerim = s + 2 * h + 2 * theta * r;
    p.SecArea = s * h + theta * r * r + r * r * std::cos(theta) * std::sin(theta);
    p.SecTopWidth = 2 * r * std::cos(theta);
    return p;
}

SectionProps BoxAt(double d, double s, double y) {
    SectionProps p;
    p.SecTopWidth = s;
    p.SecArea = y * s;
    p.SecPerim = s + 2 * y;
    // Exact equality works because ClampDepth assigns the rise itself to a greater depth.
    if (y == d) {
        p.SecPerim = s + 2 * y + s;  // the lid wets only when the box is full
    }
    return p;
}

// The width at y between pairs j and i = j + 1, interpolated.
double UserWidthBetween(const Culvert& pr, int j, int i, double y) {
    const auto& dk = pr.UserCulvDepth;
    const auto& wk = pr.UserCulvTopWidth;
    // Neighbouring pairs need different depths, as their difference is the divisor.
    return wk[j] + (y - dk[j]) / (dk[i] - dk[j]) * (wk[i] - wk[j]);
}

double UserWidthAt(const Culvert& pr, double y) {
    // Pairs count from 1, so starting at 2 leaves a lower neighbour.
    int i = 2;
    while (i <= MaxPairs && !(y <= pr.UserCulvDepth[i])) {
        ++i;
    }
    if (i > MaxPairs) {
        i = MaxPairs;
    }
    return UserWidthBetween(pr, i - 1, i, y);
}

// Symmetric trapezoids between the pairs; the top is never closed.
SectionProps UserAt(const Culvert& pr, double y) {
    const auto& dk = pr.UserCulvDepth;
    const auto& wk = pr.UserCulvTopWidth;
    double perim = wk[1];
    double area = 0;
    int i = 1;
    for (;;) {
        ++i;
        if (i > MaxPairs || y <= dk[i]) {
            break;
        }
        // Whole strips below the surface are added here, the partly filled one after the loop.
        // Depths 0, 1, 2 with widths 2, 4, 4 at y = 1.5 give 3 + 2 = 5.
        area += (dk[i] - dk[i - 1]) * (wk[i] + wk[i - 1]) / 2;
        perim += 2 * std::sqrt(Square(dk[i] - dk[i - 1]) + Square((wk[i] - wk[i - 1]) / 2));
    }
    if (i > MaxPairs) {
        i = MaxPairs;
    }
    const int j = i - 1;
    SectionProps p;
    p.SecTopWidth = UserWidthBetween(pr, j, i, y);
    p.SecArea = area + (y - dk[j]) * (p.SecTopWidth + wk[j]) / 2;
    p.SecPerim = perim + 2 * std::sqrt(Square(y - dk[j]) + Square((p.SecTopWidth - wk[j]) / 2));
    return p;
}

// A depth above the rise becomes the rise; then one of 0 or less TinyDepth.
double ClampDepth(const Culvert& culvert, double& depth) {
    if (depth > culvert.Rise) {
        depth = culvert.Rise;
    }
    // Tested after the rise, so a rise of 0 also ends at TinyDepth. NaN fails both tests and
    // passes through.
    if (depth <= 0) {
        depth = TinyDepth;
    }
    return depth;
}

}  // namespace

// Follows from the arcs being tangent: their centres are rt - rs apart. A span of twice the top
// radius makes the divisor 0.
double EllipseSideRadius(double rise, double span, double topRadius) {
    return (rise * rise + span * span - 4 * rise * topRadius) / (4 * span - 8 * topRadius);
}

// Keeps a reference, so the culvert must outlive this object, and an ellipse's dimensions must not
// change meanwhile.
CulvertSection::CulvertSection(const Culvert& culvert) : culvert_(culvert) {
    if (culvert.ShapeCode == ShapeEllipse) {
        ellipse_ = EllipseGeometryOf(culvert.Rise, culvert.Span, culvert.TopRadius);
    }
}

SectionProps SectionAt(const Culvert& culvert, double& depth) {
    return CulvertSection(culvert).At(depth);
}

// The depth is a copy, so clamping stays hidden from the caller, unlike in At.
double CulvertSection::TopWidthAt(double depth) const {
    const Culvert& culvert = culvert_;
    const double y = ClampDepth(culvert, depth);
    switch (culvert.ShapeCode) {
        case ShapeRound:
            return SegmentWidth(culvert.Rise / 2, RoundAngle(culvert.Rise, y));
        case ShapeEllipse:
            return EllipseWidthAt(ellipse_, culvert.Rise, culvert.Span, culvert.TopRadius, y);
        case ShapeArch:
            return ArchWidthAt(culvert.Rise, culvert.Span, y);
        case ShapeBox:
            return culvert.Span;
        case ShapeUser:
            return UserWidthAt(culvert, y);
        default:
            return 0;
    }
}

SectionProps CulvertSection::At(double& depth) const {
    const Culvert& culvert = culvert_;
    const double y = ClampDepth(culvert, depth);
    switch (culvert.ShapeCode) {
        case ShapeRound:
            return RoundAt(culvert.Rise, y);
        case ShapeEllipse:
            return EllipseAt(ellipse_, culvert.Rise, culvert.Span, culvert.TopRadius, y);
        case ShapeArch:
            return ArchAt(culvert.Rise, culvert.Span, y);
        case ShapeBox:
            return BoxAt(culvert.Rise, culvert.Span, y);
        case ShapeUser:
            return UserAt(culvert, y);
        default:
            return {};
    }
}

double CentroidDepthAt(const Culvert& culvert, double depth) {
    const CulvertSection section(culvert);
    const double y = depth;
    // For y = 1 and twenty strips, delta is 0.05 and the lowest strip's middle is 1 + 0.025 - 0.05
    // = 0.975 below the surface.
    const double delta = y / CentroidStrips;
    double sum = 0;
    // Each strip's lower width is the one above it in the strip below.
    double lowerWidth = section.TopWidthAt(0 * delta);
    for (int k = 1; k <= CentroidStrips; ++k) {
        const double upperWidth = section.TopWidthAt(k * delta);
        // depth of the strip's mid-height below the surface
        sum += delta * (y + delta / 2 - k * delta) * ((lowerWidth + upperWidth) / 2);
        lowerWidth = upperWidth;
    }
    // First moment over area; the area comes from the closed form, not from the strips.
    return sum / section.AreaAt(y);
}

double MomentumFunction(const Culvert& culvert, double depth, double q) {
    const double area = AreaAt(culvert, depth);
    // A box 2 wide with depth 1 and q = 3 has area 2 and centroid depth 0.5, giving UnitWeight * 1
    // + WaterDensity * 4.5.
    return UnitWeight * CentroidDepthAt(culvert, depth) * area + WaterDensity * q * q / area;
}

}  // namespace brookpass
