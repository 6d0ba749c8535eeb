#include "hydraulics/Section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/Constants.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;
using testing::RoundCulvert;
using testing::UserCulvert;

constexpr double Pi = 3.14159265358979323846;

TEST(SectionAtTest, ClampsTheCallersDepthIntoTheSection) {
    const Project round = RoundCulvert(1.2);
    double above = 5;
    const SectionProps full = SectionAt(round, above);
    EXPECT_EQ(above, 1.2);
    double exact = 1.2;
    EXPECT_EQ(SectionAt(round, exact).SecArea, full.SecArea);

    for (double dry : {0.0, -0.3}) {
        double depth = dry;
        const SectionProps s = SectionAt(round, depth);
        EXPECT_EQ(depth, TinyDepth);
        double tiny = TinyDepth;
        EXPECT_EQ(s.SecArea, SectionAt(round, tiny).SecArea);
    }
}

TEST(SectionAtTest, RoundIsFullWithinAMillimetreOfTheCrown) {
    const double d = 2.0;
    const double r = d / 2;
    const Project round = RoundCulvert(d);
    double nearCrown = d - 0.0005;
    const SectionProps full = SectionAt(round, nearCrown);
    // A = theta r^2 - r^2 sin(theta) cos(theta), the second term vanishing at theta = pi.
    EXPECT_NEAR(full.SecArea, 3.141592654 * r * r, 1e-9);
    EXPECT_DOUBLE_EQ(full.SecPerim, 2 * 3.141592654 * r);
    EXPECT_NEAR(full.SecTopWidth, 0, 1e-8);

    // Two millimetres down the segment is open: the chord width follows from
    // the circle, 2 sqrt(r^2 - (r - y)^2).
    double open = d - 0.002;
    const SectionProps s = SectionAt(round, open);
    EXPECT_NEAR(s.SecTopWidth, 2 * std::sqrt(r * r - (r - open) * (r - open)), 1e-4);
    EXPECT_LT(s.SecArea, Pi * r * r);
    EXPECT_LT(s.SecPerim, 2 * Pi * r);
}

TEST(SectionAtTest, RoundHalfFullIsASemicircle) {
    const Project round = RoundCulvert(2.0);
    double half = 1.0;
    const SectionProps s = SectionAt(round, half);
    EXPECT_NEAR(s.SecArea, Pi / 2, 1e-4);
    EXPECT_NEAR(s.SecPerim, Pi, 1e-4);
    EXPECT_NEAR(s.SecTopWidth, 2, 1e-8);
}

TEST(SectionAtTest, BoxHasALidOnlyWhenExactlyFull) {
    const Project box = BoxCulvert(1.5, 2.0);
    double full = 1.5;
    const SectionProps closed = SectionAt(box, full);
    EXPECT_DOUBLE_EQ(closed.SecPerim, 2 * 2.0 + 2 * 1.5);
    EXPECT_DOUBLE_EQ(closed.SecArea, 3.0);
    double justBelow = 1.5 - 1e-9;
    const SectionProps open = SectionAt(box, justBelow);
    EXPECT_DOUBLE_EQ(open.SecPerim, 2.0 + 2 * justBelow);
    EXPECT_DOUBLE_EQ(open.SecTopWidth, 2.0);
}

TEST(SectionAtTest, EllipseSideRadiusAndContinuity) {
    EXPECT_DOUBLE_EQ(EllipseSideRadius(1, 1.5, 1), 0.375);

    Project ellipse = testing::NewProject();
    ellipse.ShapeCode = ShapeEllipse;
    ellipse.Rise = 1;
    ellipse.Span = 1.5;
    ellipse.TopRadius = 1;
    // The widest point is at mid-height and equals the span.
    double mid = 0.5;
    EXPECT_NEAR(SectionAt(ellipse, mid).SecTopWidth, 1.5, 1e-6);
    // Area grows continuously through the two junctions; the full area is
    // what the segment formulas give just below the crown.
    double previous = 0;
    for (int k = 1; k <= 1000; ++k) {
        double y = k / 1000.0;
        const double area = SectionAt(ellipse, y).SecArea;
        EXPECT_GE(area, previous - 1e-9) << "at depth " << y;
        EXPECT_LT(area - previous, 0.0016) << "at depth " << y;
        previous = area;
    }
    // A four-arc oval lies between the inscribed rhombus and its bounding box.
    EXPECT_GT(previous, 0.5 * 1.5);
    EXPECT_LT(previous, 1.5);
}

TEST(SectionAtTest, ArchIsARectangleUpToTheWallTop) {
    Project arch = testing::NewProject();
    arch.ShapeCode = ShapeArch;
    arch.Rise = 2;
    arch.Span = 2;  // wall height 1 under a semicircle of radius 1
    double wallTop = 1;
    const SectionProps s = SectionAt(arch, wallTop);
    EXPECT_DOUBLE_EQ(s.SecArea, 2);
    EXPECT_DOUBLE_EQ(s.SecPerim, 4);
    EXPECT_DOUBLE_EQ(s.SecTopWidth, 2);

    double justAbove = 1 + 1e-6;
    EXPECT_NEAR(SectionAt(arch, justAbove).SecTopWidth, 2, 1e-9);

    // Full: rectangle plus semicircle; the top width stays a hair above 0.
    double full = 2;
    const SectionProps crown = SectionAt(arch, full);
    EXPECT_NEAR(crown.SecArea, 2 + Pi / 2, 1e-4);
    EXPECT_NEAR(crown.SecPerim, 2 + 2 + Pi, 1e-4);
    EXPECT_GT(crown.SecTopWidth, 0);
    EXPECT_NEAR(crown.SecTopWidth, 2 * std::cos(1.57075), 1e-12);
}

TEST(SectionAtTest, UserDefinedIsTrapezoidsWithAnOpenTop) {
    const Project user = UserCulvert({{0, 1}, {1, 3}, {2, 3}});
    double half = 0.5;
    const SectionProps s = SectionAt(user, half);
    EXPECT_DOUBLE_EQ(s.SecTopWidth, 2);
    EXPECT_DOUBLE_EQ(s.SecArea, 0.5 * (1 + 2) / 2);
    EXPECT_DOUBLE_EQ(s.SecPerim, 1 + 2 * std::sqrt(0.25 + 0.25));

    double full = 2;
    const SectionProps top = SectionAt(user, full);
    EXPECT_DOUBLE_EQ(top.SecTopWidth, 3);
    EXPECT_DOUBLE_EQ(top.SecArea, 2 + 3);
    // floor and sloped sides only: no lid
    EXPECT_DOUBLE_EQ(top.SecPerim, 1 + 2 * std::sqrt(2.0) + 2 * 1);
}

TEST(SectionAtTest, CentroidAndMomentumOfABox) {
    const Project box = BoxCulvert(1.5, 2.0);
    for (double y : {0.3, 0.9, 1.5}) {
        EXPECT_NEAR(CentroidDepthAt(box, y), y / 2, 1e-12);
        const double q = 3;
        EXPECT_NEAR(MomentumFunction(box, y, q), 9806 * (y / 2) * (2 * y) + 1000 * q * q / (2 * y),
                    1e-6);
    }
}

TEST(SectionAtTest, CentroidOfASymmetricFullSectionIsAtMidHeight) {
    // Twenty trapezoidal strips miss the steep sides of a circle near its
    // invert and crown by about one per cent of the rise.
    const Project round = RoundCulvert(1.8);
    EXPECT_NEAR(CentroidDepthAt(round, 1.8), 0.9, 0.02);
    // Half full: the centroid of a semicircle lies 4 r / (3 pi) below the chord.
    EXPECT_NEAR(CentroidDepthAt(round, 0.9), 4 * 0.9 / (3 * Pi), 0.02);
}

// The strip integrations take the top width alone from CulvertSection; it
// must be the very number the whole section gives, to the last bit, at every
// depth of every shape, below the invert and above the crown included.
TEST(SectionAtTest, TopWidthAloneIsTheWholeSectionsTopWidth) {
    Project wideEllipse = testing::NewProject();
    wideEllipse.ShapeCode = ShapeEllipse;
    wideEllipse.Rise = 1;
    wideEllipse.Span = 1.5;
    wideEllipse.TopRadius = 1;
    Project tallEllipse = wideEllipse;
    tallEllipse.Rise = 3;
    tallEllipse.Span = 2;
    tallEllipse.TopRadius = 0.8;
    Project arch = BoxCulvert(2, 2.5);
    arch.ShapeCode = ShapeArch;
    const Project shapes[] = {
        RoundCulvert(1.2),  wideEllipse,
        tallEllipse,        arch,
        BoxCulvert(1.5, 2), UserCulvert({{0, 0}, {0.4, 1.6}, {1.1, 1.2}, {1.3, 0}})};
    for (const Project& shape : shapes) {
        const CulvertSection section(shape);
        for (int k = -10; k <= 1010; ++k) {
            double depth = shape.Rise * k / 1000;
            const double width = section.TopWidthAt(depth);
            EXPECT_EQ(width, SectionAt(shape, depth).SecTopWidth)
                << "shape " << shape.ShapeCode << " at depth " << depth;
        }
    }
}

}  // namespace
}  // namespace brookpass
