#include "hydraulics/Friction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/Section.h"
#include "support/TestProjects.h"

namespace brookpass {
namespace {

using testing::BoxCulvert;
using testing::UserCulvert;

double UniformQ(const Project& p, double depth, double slope) {
    const SectionProps s = SectionAt(p, depth);
    return UniformFlowDischarge(p.CulvRoughType, p.CulvRough, s.SecArea, s.SecArea / s.SecPerim,
                                slope);
}

TEST(FrictionLawTest, EachRoughnessKindAgainstItsClosedForm) {
    Project box = BoxCulvert(1.5, 2.0);
    const double y = 0.8, q = 3;
    const double a = 2 * y, r = a / (2 + 2 * y), v = q / a;

    box.CulvRoughType = RoughManning;
    box.CulvRough = 0.013;
    EXPECT_NEAR(FrictionSlope(box, y, q), 0.013 * 0.013 * v * v / std::pow(r, 1.3333), 1e-15);
    EXPECT_NEAR(UniformQ(box, y, 0.002), a / 0.013 * std::pow(r, 0.6667) * std::sqrt(0.002), 1e-12);

    // Darcy-Weisbach: Sf = f V^2 / (8 g R)
    box.CulvRoughType = RoughDarcy;
    box.CulvRough = 0.02;
    EXPECT_NEAR(FrictionSlope(box, y, q), 0.02 * v * v / (8 * 9.806 * r), 1e-15);

    // Rough turbulent log law: V = 2.5 ln(12 R / k) (g R S)^0.5
    box.CulvRoughType = RoughHeight;
    box.CulvRough = 0.01;
    const double c = 2.5 * std::log(12 * r / 0.01);
    EXPECT_NEAR(UniformQ(box, y, 0.002), c * a * std::sqrt(9.806 * r * 0.002), 1e-12);
    EXPECT_NEAR(FrictionSlope(box, y, q), v * v / (9.806 * r * c * c), 1e-15);
}

TEST(CriticalDepthTest, BoxAgainstClosedForm) {
    Project box = BoxCulvert(3.0, 2.5);
    for (double q : {0.5, 2.0, 7.5, 15.0}) {
        const double expected = std::cbrt(q * q / (9.806 * 2.5 * 2.5));
        const FoundDepth yc = CriticalDepth(box, q);
        EXPECT_NEAR(yc.depth, expected, 0.001) << "Q " << q;
        EXPECT_TRUE(yc.fallbacks.Empty()) << "Q " << q;
    }
}

TEST(CriticalDepthTest, HeldBetweenOneCentimetreAndTheRise) {
    const Project box = BoxCulvert(1.0, 2.0);
    EXPECT_EQ(CriticalDepth(box, 1e-5).depth, 0.01);
    EXPECT_EQ(CriticalDepth(box, 100).depth, 1.0);
}

TEST(NormalDepthTest, WideBoxAgainstManning) {
    Project box = BoxCulvert(3.0, 2.0);
    box.CulvRough = 0.013;
    const double slope = 0.004;
    for (double yn : {0.3, 0.8, 1.6}) {
        const double a = 2 * yn, r = a / (2 + 2 * yn);
        const double q = a / 0.013 * std::pow(r, 0.6667) * std::sqrt(slope);
        const FoundDepth found = NormalDepth(box, q, slope);
        EXPECT_NEAR(found.depth, yn, 0.001) << "yn " << yn;
        EXPECT_TRUE(found.fallbacks.Empty()) << "yn " << yn;
    }
}

TEST(NormalDepthTest, AtOrAboveFullCapacityIsTheRise) {
    Project box = BoxCulvert(1.5, 2.0);
    box.CulvRough = 0.013;
    const double capacity = FullCapacity(box, 0.001);
    // closed box: A 3, P 7
    EXPECT_NEAR(capacity, 3 / 0.013 * std::pow(3.0 / 7, 0.6667) * std::sqrt(0.001), 1e-12);
    for (double q : {capacity, capacity * 1.5}) {
        const FoundDepth yn = NormalDepth(box, q, 0.001);
        EXPECT_EQ(yn.depth, 1.5) << q;
        EXPECT_TRUE(yn.fallbacks.Has(Fallback::NormalDepthAtRise)) << q;
    }
    EXPECT_FALSE(
        NormalDepth(box, capacity * 0.99, 0.001).fallbacks.Has(Fallback::NormalDepthAtRise));
}

TEST(NormalDepthTest, PulledToTheRiseWithinTwoMillimetres) {
    Project channel = UserCulvert({{0, 2}, {1.5, 2}});  // an open rectangle
    channel.CulvRough = 0.015;
    const double q = UniformQ(channel, 1.5 - 0.0015, 0.002);
    EXPECT_EQ(NormalDepth(channel, q, 0.002).depth, 1.5);
    const double lower = UniformQ(channel, 1.45, 0.002);
    EXPECT_NEAR(NormalDepth(channel, lower, 0.002).depth, 1.45, 0.001);
}

// Newton's method on uniform flow cycles or stops on a false root at the
// crown for some user-defined sections; the depth found must still carry q.
TEST(NormalDepthTest, UserSectionsWhereNewtonFails) {
    struct Case {
        Project section;
        double q, slope, rough;
    };
    const Case cases[] = {
        {UserCulvert(
             {{0, 1.3791}, {1.0586, 3.1342}, {1.3655, 1.6280}, {2.2556, 0.5838}, {3.1826, 0.9123}}),
         0.249238, 0.003088, 0.034620},
        {UserCulvert(
             {{0, 1.8082}, {0.9297, 2.8721}, {1.4523, 0.3361}, {1.6359, 1.7852}, {2.2204, 0.2385}}),
         3.764660, 0.017075, 0.026784},
    };
    for (const Case& c : cases) {
        Project p = c.section;
        p.CulvRough = c.rough;
        const Solved newton = NormalDepthNewton(p, c.q, c.slope);
        const bool newtonFailed = !newton.converged || (newton.value > p.Rise - 0.002 &&
                                                        UniformQ(p, p.Rise - 0.002, c.slope) > c.q);
        EXPECT_TRUE(newtonFailed);
        const FoundDepth found = NormalDepth(p, c.q, c.slope);
        EXPECT_TRUE(found.fallbacks.Has(Fallback::NormalDepthBisected));
        const double yn = found.depth;
        ASSERT_TRUE(std::isfinite(yn));
        EXPECT_LE(UniformQ(p, yn - 0.001, c.slope), c.q);
        EXPECT_GE(UniformQ(p, yn + 0.001, c.slope), c.q);
    }
}

TEST(CriticalDepthTest, UserSectionWhereNewtonFails) {
    Project p = UserCulvert(
        {{0, 2.7887}, {0.7366, 3.1979}, {1.3544, 1.1828}, {1.5532, 1.9003}, {1.8684, 0.2354}});
    const double q = 28.255477;
    ASSERT_FALSE(CriticalDepthNewton(p, q).converged);
    const FoundDepth found = CriticalDepth(p, q);
    EXPECT_TRUE(found.fallbacks.Has(Fallback::CriticalDepthBisected));
    const double yc = found.depth;
    const auto froudeResidual = [&](double y) {
        const SectionProps s = SectionAt(p, y);
        return 1 - q * q * s.SecTopWidth / (9.806 * std::pow(s.SecArea, 3));
    };
    ASSERT_GT(yc, 0.01);
    ASSERT_LT(yc, p.Rise);
    EXPECT_LE(froudeResidual(yc - 0.001), 0);
    EXPECT_GE(froudeResidual(yc + 0.001), 0);
}

}  // namespace
}  // namespace brookpass
