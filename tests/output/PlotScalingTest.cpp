/*
 * Pins the arithmetic behind the plots' axes: rounding to a handy step, choosing axis ends from
 * the data, mapping values to plot units, label text and sorted series. The tests pass plain
 * numbers and draw nothing. Scaling comes before mapping, since the mapping reads the ends that
 * scaling chose. Rating axes are scaled in place from the extremes put into them, while profile
 * axes are returned anew for one discharge.
 */
#include "output/PlotScaling.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

// A step may come out below the value asked for, as 2.59 gives 2.5, so five steps need not cover
// the data. The ladders differ: 2.05 goes to 2.5 on A and to 2 on B.
TEST(NiceStepTest, BothLadders) {
    const struct {
        double b;
        Ladder ladder;
        double step;
    } cases[] = {
        {1.0, Ladder::A, 2},     {1.0, Ladder::B, 1},         {2.05, Ladder::A, 2.5},
        {2.05, Ladder::B, 2},    {0.456, Ladder::A, 0.5},     {3.7 / 5, Ladder::A, 0.75},
        {2.59, Ladder::A, 2.5},  {12.95 / 5, Ladder::A, 2.5}, {54.3 / 5, Ladder::B, 10},
        {0.192, Ladder::A, 0.2}, {99, Ladder::A, 100},        {6, Ladder::B, 6},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NiceStep(c.b, c.ladder), c.step, 1e-12) << c.b;
    }
}

TEST(ScaleRatingTest, DischargeAndValueAxes) {
    RatAxes axes;
    axes.RatAxisQMax = 12.95;
    ScaleRatingQ(axes);
    EXPECT_NEAR(axes.RatAxisQStep, 2.5, 1e-12);
    // Five steps end at 12.5, short of 12.95: the axis takes a sixth.
    EXPECT_NEAR(axes.RatAxisQMax, 15, 1e-12);
    EXPECT_EQ(AxisIntervals(0, axes.RatAxisQMax, axes.RatAxisQStep), 6);
    EXPECT_EQ(RatMapX(axes, 12.95), 804);  // 900 - 2.05 / 15 x 700
    EXPECT_EQ(RatMapX(axes, 0), 200);
    axes.RatAxisQMax = 12.5;
    ScaleRatingQ(axes);
    EXPECT_NEAR(axes.RatAxisQMax, 12.5, 1e-12) << "a value on the end needs no more";

    // The extremes go in raw and come back as multiples of the step: 101.2 drops to 101, and five
    // steps of 0.5 reach 103.5, above 103.1.
    axes.RatAxisYMax = 103.1;
    axes.RatAxisYMin = 101.2;
    ScaleRatingY(axes);
    EXPECT_NEAR(axes.RatAxisYStep, 0.5, 1e-12);
    EXPECT_NEAR(axes.RatAxisYMin, 101, 1e-9);
    EXPECT_NEAR(axes.RatAxisYMax, 103.5, 1e-9);
    EXPECT_EQ(RatMapY(axes, axes.RatAxisYMax), 100);
    EXPECT_EQ(RatMapY(axes, axes.RatAxisYMin), 800);
}

TEST(ScaleRatingTest, EqualValues) {
    const struct {
        double value, step, min, max;
    } cases[] = {
        {0.8, 0.2, 0, 1},
        // Equal values not above 0 still get an axis that shows them.
        {-0.8, 0.2, -1, 0},
        {0, 0.25, -1.25, 0},
    };
    for (const auto& c : cases) {
        RatAxes axes;
        axes.RatAxisYMax = axes.RatAxisYMin = c.value;
        ScaleRatingY(axes);
        EXPECT_NEAR(axes.RatAxisYStep, c.step, 1e-12) << c.value;
        EXPECT_NEAR(axes.RatAxisYMin, c.min, 1e-12) << c.value;
        EXPECT_NEAR(axes.RatAxisYMax, c.max, 1e-12) << c.value;
        // Plot y grows downwards: -0.8 on an axis from -1 to 0 stands at 100 + 0.8 x 700 = 660.
        const int y = RatMapY(axes, c.value);
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 800);
    }
}

TEST(ScaleProfileTest, AxesAroundBarrelHeadwaterAndTailwater) {
    Project p;
    RunResults r;
    p.UsInvertEl = 100;
    p.DsInvertEl = 99.4;
    p.Rise = 1.5;
    p.CulvLength = 30;
    p.TWHeadEl[1] = 99.9;
    r[1].hwEl = 101.62;
    // The axis must hold 99.4, the outlet invert, up to the headwater at 101.62, which tops the
    // soffit at 101.5. From 99, six steps of 0.5 end at 102.
    const ProfAxes a = ScaleProfile(p, r, 1);
    EXPECT_NEAR(a.ProfAxisYStep, 0.5, 1e-12);
    EXPECT_NEAR(a.ProfAxisYMin, 99, 1e-9);
    EXPECT_NEAR(a.ProfAxisYMax, 102, 1e-9);
    EXPECT_NEAR(a.ProfAxisXStep, 6, 1e-12);
    EXPECT_NEAR(a.ProfAxisXMax, 30, 1e-12);
    EXPECT_EQ(ProfMapX(a, 0), 800);
    EXPECT_EQ(ProfMapX(a, 30), 200);

    // Five steps of 10 m end at 50, short of the inlet: a sixth step.
    p.CulvLength = 54.3;
    const ProfAxes longer = ScaleProfile(p, r, 1);
    EXPECT_NEAR(longer.ProfAxisXStep, 10, 1e-12);
    EXPECT_NEAR(longer.ProfAxisXMax, 60, 1e-12);
    EXPECT_EQ(ProfMapX(longer, 54.3), 257);  // 200 + 5.7 / 60 x 600
}

// Bottom 20.96 and top 22.255 give steps of 0.25 from 20.75: six of them end
// at 22.25, short of the headwater, and a seventh reaches it.
TEST(ScaleProfileTest, AxesGrowToReachWhatThePlotDraws) {
    Project p;
    RunResults r;
    p.UsInvertEl = 21.2;
    p.DsInvertEl = 20.96;
    p.Rise = 1;
    p.CulvLength = 30;
    p.TWHeadEl[1] = 21;
    r[1].hwEl = 22.255;
    ProfAxes a = ScaleProfile(p, r, 1);
    EXPECT_NEAR(a.ProfAxisYStep, 0.25, 1e-12);
    EXPECT_NEAR(a.ProfAxisYMin, 20.75, 1e-9);
    EXPECT_NEAR(a.ProfAxisYMax, 22.5, 1e-9);
    EXPECT_EQ(AxisIntervals(a.ProfAxisYMin, a.ProfAxisYMax, a.ProfAxisYStep), 7);
    EXPECT_GE(ProfMapY(a, 22.255), 200);

    r[1].hwEl = 22.2;  // within six steps: the rule stands
    a = ScaleProfile(p, r, 1);
    EXPECT_NEAR(a.ProfAxisYMax, 22.25, 1e-9);

    // A normal depth above the soffit draws its line above the rule's top.
    r[1].normalDepth = 1.4;
    // 21.2 + 1.4 = 22.6 lies beyond the seventh step too, so an eighth ends the axis at 22.75.
    a = ScaleProfile(p, r, 1);
    EXPECT_NEAR(a.ProfAxisYMax, 22.75, 1e-9);
    EXPECT_GE(ProfMapY(a, 21.2 + 1.4), 200);
}

// The decimals asked for are a minimum: a step of 0.0025 needs four, so 0.005 reads 0.0050.
TEST(AxisLabelTest, FineStepsKeepTheirDecimals) {
    const struct {
        double value, step;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0025, 0.0025, 2, "0.0025"}, {0.005, 0.0025, 2, "0.0050"}, {9.975, 0.075, 2, "9.975"},
        {10.05, 0.075, 2, "10.050"},   {101.5, 0.5, 2, "101.50"},    {12.5, 2.5, 2, "12.50"},
        {101, 0.5, 3, "101.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AxisLabelText(c.value, c.step, c.decimals), c.text) << c.value;
    }
}

// Far values stop at the ends of a signed 16-bit integer instead of wrapping. The signs follow the
// axes: y grows downwards and distance grows leftwards, so a huge distance gives -32768.
TEST(PlotMappingTest, FarValuesStayWithinSixteenBits) {
    ProfAxes a;
    a.ProfAxisXMax = 10;
    a.ProfAxisYMin = 0;
    a.ProfAxisYMax = 1;
    EXPECT_EQ(ProfMapY(a, -1e9), 32767);
    EXPECT_EQ(ProfMapY(a, 1e9), -32768);
    EXPECT_EQ(ProfMapX(a, 1e12), -32768);
}

TEST(SeriesTest, SortKeepsEachValueWithItsDischarge) {
    // Entry 0 is a placeholder: the data start at 1, and the minimum of 10 rather than 0 shows
    // that it is left out.
    SeriesArray q{0, 3, 1, 2}, v{0, 30, 10, 20};
    SortPairs(3, q, v);
    EXPECT_EQ(q, (SeriesArray{0, 1, 2, 3}));
    EXPECT_EQ(v, (SeriesArray{0, 10, 20, 30}));
    EXPECT_EQ(SeriesMax(3, v), 30);
    EXPECT_EQ(SeriesMin(3, v), 10);
}

}  // namespace
}  // namespace brookpass
