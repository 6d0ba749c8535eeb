// The inlet-control check by the regression equations, against answers
// worked out apart from the code. The reference numbers come from this short
// Python calculation (circle and box geometry in closed form, critical depth
// by bisection on Q^2 T / (g A^3) = 1, g = 9.806, Ku = 1.811):
//
//   def hw(sec, D, Afull, q, S, form, K, M, c, Y, Ks):
//       X = Ku*q/(Afull*sqrt(D))
//       def un(q, X):
//           w = K*X**M
//           return w if form == 2 else Hc(sec, q, D)/D + w + Ks*S
//       def sub(X): return c*X*X + Y + Ks*S
//       if X <= 3.5: r = un(q, X)
//       elif X >= 4: r = sub(X)
//       else:
//           lo, hi = un(q*3.5/X, 3.5), sub(4.0)
//           r = lo + (hi - lo)*(X - 3.5)/0.5
//       return r*D
//
// with Hc = dc + A(dc) / (2 T(dc)), the specific head at critical depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "hydraulics/InletCheck.h"
#include "hydraulics/Section.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;
using testing::RoundCulvert;
using testing::UserCulvert;

const InletConfig& Config(std::string_view key) {
    const InletConfig* config = FindInletConfig(key);
    EXPECT_NE(config, nullptr) << key;
    return *config;
}

// The published steep-box example: a 2.134 m square box at 5 %, inlet invert
// 30.48 m, 90 and 15 degree wingwall flares; the chart solution reads the
// headwater elevations 32.96, 33.93 and 34.71 m. The equations give 32.862
// (unsubmerged, intensity 3.08), 33.960 and 34.619 m (submerged, 4.63 and
// 5.40): each within 0.12 m of the chart.
TEST(InletCheckTest, SteepBoxExampleAgreesWithThePublishedChartSolution) {
    const Project box = BoxCulvert(2.134, 2.134);
    const double invert = 30.48, slope = 0.05;
    struct Case {
        double q, published, equations;
    };
    for (const Case& c :
         {Case{11.327, 32.96, 32.862}, Case{16.99, 33.93, 33.960}, Case{19.822, 34.71, 34.619}}) {
        const auto depth = InletControlDepth(box, slope, c.q, Config("box-wingwall-90-15"));
        ASSERT_TRUE(depth.has_value()) << c.q;
        EXPECT_NEAR(invert + *depth, c.published, 0.12) << c.q;
        // The critical depth is found to 1 mm, which moves Hc by about 1.5 mm.
        EXPECT_NEAR(invert + *depth, c.equations, 0.003) << c.q;
    }
}

// A 1.2 m circular pipe at 1 %: form 1 (square edge concrete, unsubmerged at
// intensity 2.19), the transition (intensity 3.75), the submerged form
// (intensity 4.39), and form 2 on the same pipe with the constants of a
// smooth tapered throat (K 0.534, M 0.555, c 0.0196, Y 0.90) and on a
// 1.5 m x 2 m box with 45 degree bevels in a headwall (intensity 1.97).
TEST(InletCheckTest, EachZoneAndFormMatchesTheWorkedAnswer) {
    const Project pipe = RoundCulvert(1.2);
    const Project box = BoxCulvert(1.5, 2.0);
    const InletConfig square = Config("round-concrete-square-headwall");
    InletConfig tapered = square;
    tapered.form = InletForm::Form2;
    tapered.K = 0.534;
    tapered.M = 0.555;
    tapered.c = 0.0196;
    tapered.Y = 0.90;
    struct Case {
        const char* name;
        const Project& project;
        const InletConfig& config;
        double q, depth, tolerance;
    };
    const Case cases[] = {
        {"form 1", pipe, square, 1.5, 0.99267, 0.003},
        {"transition", pipe, square, 2.565404, 1.47431, 0.003},
        {"submerged", pipe, square, 3.0, 1.71645, 0.0005},
        {"form 2 pipe", pipe, tapered, 1.5, 0.99074, 0.0005},
        {"form 2 box", box, Config("box-headwall-bevel-45"), 4.0, 1.16771, 0.0005},
    };
    for (const Case& c : cases) {
        const auto depth = InletControlDepth(c.project, 0.01, c.q, c.config);
        ASSERT_TRUE(depth.has_value()) << c.name;
        EXPECT_NEAR(*depth, c.depth, c.tolerance) << c.name;
    }
}

// The slope correction lowers the headwater of an ordinary inlet by 0.5 S D
// and raises that of a mitered one by 0.7 S D, in both regimes; form 2 has
// no slope term.
TEST(InletCheckTest, MiteredInletTurnsTheSlopeCorrectionUp) {
    const Project pipe = RoundCulvert(1.2);
    const double slope = 0.04;
    const InletConfig& mitered = Config("round-cmp-mitered");
    ASSERT_TRUE(mitered.mitered);
    EXPECT_DOUBLE_EQ(InletSlopeCoeff(mitered), 0.7);
    EXPECT_DOUBLE_EQ(InletSlopeCoeff(Config("round-cmp-headwall")), -0.5);
    InletConfig plain = mitered;
    plain.mitered = false;
    for (const double q : {1.0, 3.0}) {
        const double flat = *InletControlDepth(pipe, 0, q, mitered);
        EXPECT_NEAR(*InletControlDepth(pipe, slope, q, mitered) - flat, 0.7 * slope * 1.2, 1e-9)
            << q;
        EXPECT_NEAR(*InletControlDepth(pipe, slope, q, plain) - flat, -0.5 * slope * 1.2, 1e-9)
            << q;
    }
    const InletConfig& form2 = Config("box-wingwall-45-bevel");
    const Project box = BoxCulvert(1.5, 2.0);
    EXPECT_DOUBLE_EQ(*InletControlDepth(box, slope, 3.0, form2),
                     *InletControlDepth(box, 0, 3.0, form2));
}

// Over the whole range of discharges, on one barrel of each shape, every
// configuration's headwater rises with the discharge and has no step where
// the transition joins the two equations: a constant copied wrongly from the
// table shows up as a fall or a jump at an intensity of 3.5 or 4.0.
TEST(InletCheckTest, EveryConfigurationRisesSmoothlyWithTheDischarge) {
    Project ellipse = BoxCulvert(1.5, 2.2);
    ellipse.ShapeCode = ShapeEllipse;
    ellipse.TopRadius = 1.6;
    Project arch = BoxCulvert(1.5, 2.0);
    arch.ShapeCode = ShapeArch;
    const Project barrels[] = {RoundCulvert(1.5), ellipse, arch, BoxCulvert(1.5, 2.0)};
    for (const Project& barrel : barrels) {
        const double qPerIntensity = AreaAt(barrel, 1.5) * std::sqrt(1.5) / 1.811;
        for (const InletConfig& config : InletCatalogue()) {
            if (config.shapeCode != barrel.ShapeCode) {
                continue;
            }
            double previous = 0;
            for (int i = 1; i <= 1600; ++i) {
                const double x = i * 0.005;  // up to an intensity of 8
                const auto depth = InletControlDepth(barrel, 0.02, x * qPerIntensity, config);
                ASSERT_TRUE(depth.has_value()) << config.key << " at " << x;
                if (i > 1) {
                    EXPECT_GE(*depth, previous) << config.key << " at " << x;
                    EXPECT_LT(*depth - previous, 0.05) << config.key << " at " << x;
                }
                previous = *depth;
            }
        }
    }
}

// A configuration applies to the barrel shape it was measured on only; a
// User Defined barrel has none.
TEST(InletCheckTest, ConfigurationOfAnotherShapeGivesNoHeadwater) {
    const Project user = UserCulvert({{0, 2}, {1.5, 2}});
    for (const InletConfig& config : InletCatalogue()) {
        EXPECT_FALSE(InletControlDepth(user, 0.01, 2.0, config).has_value()) << config.key;
        EXPECT_EQ(InletConfigFor(config.key, ShapeUser), nullptr);
    }
    EXPECT_FALSE(
        InletControlDepth(RoundCulvert(1.2), 0.01, 2.0, Config("box-wingwall-0")).has_value());
    EXPECT_EQ(InletConfigFor("box-wingwall-0", ShapeRound), nullptr);
    EXPECT_EQ(FindInletConfig("box-wingwall-45"), nullptr);
}

// Keys are what project files store: each stands once, and the keys named
// for users stand for the table's rows.
TEST(InletCheckTest, CatalogueKeysAreUniqueAndFitTheirShapes) {
    std::set<std::string> keys;
    for (const InletConfig& config : InletCatalogue()) {
        EXPECT_TRUE(keys.insert(std::string(config.key)).second) << config.key;
        EXPECT_EQ(InletConfigFor(config.key, config.shapeCode), &config);
    }
    const std::pair<const char*, Int16> named[] = {
        {"round-concrete-square-headwall", ShapeRound},
        {"round-concrete-groove-headwall", ShapeRound},
        {"round-concrete-groove-projecting", ShapeRound},
        {"round-cmp-headwall", ShapeRound},
        {"round-cmp-mitered", ShapeRound},
        {"round-cmp-projecting", ShapeRound},
        {"box-wingwall-30-75", ShapeBox},
        {"box-wingwall-90-15", ShapeBox},
        {"box-wingwall-0", ShapeBox},
    };
    for (const auto& [key, shape] : named) {
        EXPECT_NE(InletConfigFor(key, shape), nullptr) << key;
    }
    for (const Int16 shape : {ShapeEllipse, ShapeArch}) {
        EXPECT_TRUE(std::any_of(InletCatalogue().begin(), InletCatalogue().end(),
                                [shape](const InletConfig& c) { return c.shapeCode == shape; }));
    }
}

}  // namespace
}  // namespace brookpass
