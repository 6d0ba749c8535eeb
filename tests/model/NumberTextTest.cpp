#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace brookpass {
namespace {

class NumberTextTest : public ::testing::Test {
  protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

struct PatternCase {
    double value;
    int decimals;
    const char* text;
};

TEST_F(NumberTextTest, PatternsRoundHalfAwayFromZeroOnTheShortestDecimalForm) {
    const PatternCase cases[] = {
        {2.675, 2, "2.68"},  // binary 2.67499999... but its decimal form is 2.675
        {1.005, 2, "1.01"},
        {-2.675, 2, "-2.68"},
        {0.0005, 3, "0.001"},
        {-0.0005, 3, "-0.001"},
        {-0.0004, 3, "0.000"},  // rounds to zero: no minus sign
        {-0.0, 3, "0.000"},
        {0, 1, "0.0"},
        {1.5, 2, "1.50"},
        {3, 2, "3.00"},
        {3, 1, "3.0"},
        {-0.25, 3, "-0.250"},
        {999.9995, 3, "1000.000"},
        {0.02, 5, "0.02000"},
        {1e-20, 3, "0.000"},
        {123456.7894, 3, "123456.789"},
        {2.5, 0, "3"},
        {0.96, 1, "1.0"},
        {101.2245, 3, "101.225"},
        {1e20, 1, "100000000000000000000.0"},
        {0.1 + 0.2, 2, "0.30"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(PatternText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

// A pattern that would lose digits of the value takes as many as it has.
TEST_F(NumberTextTest, FullPatternsKeepEveryDigitOfTheValue) {
    const PatternCase cases[] = {
        {12.95, 1, "12.95"},    {3, 1, "3.0"},         {2.5, 1, "2.5"},       {1.5, 2, "1.50"},
        {0.125, 2, "0.125"},    {0.0025, 2, "0.0025"}, {-0.075, 2, "-0.075"}, {1e-5, 2, "0.00001"},
        {0.1 + 0.2, 2, "0.30"},  // the noise beyond fifteen digits is no digit of the value
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FullPatternText(c.value, c.decimals), c.text) << c.value;
    }
    EXPECT_EQ(DecimalPlaces(12.95), 2);
    EXPECT_EQ(DecimalPlaces(1200), 0);
    EXPECT_EQ(DecimalPlaces(0.075), 3);
}

struct TextCase {
    double value;
    const char* plain;
    const char* compact;
    const char* padded;
};

TEST_F(NumberTextTest, PlainCompactAndPaddedForms) {
    const TextCase cases[] = {
        {0.5, "0.5", ".5", " .5"},
        {-0.25, "-0.25", "-.25", "-.25"},
        {30, "30", "30", " 30"},
        {12.5, "12.5", "12.5", " 12.5"},
        {0, "0", "0", " 0"},
        {-0.0, "0", "0", " 0"},
        {0.013, "0.013", ".013", " .013"},
        {0.1 + 0.2, "0.3", ".3", " .3"},
        {1.0 / 3, "0.333333333333333", ".333333333333333", " .333333333333333"},
        {0.0001, "0.0001", ".0001", " .0001"},
        {1e-5, "1E-05", "1E-05", " 1E-05"},
        {-1.5e-7, "-1.5E-07", "-1.5E-07", "-1.5E-07"},
        {2.5e16, "2.5E+16", "2.5E+16", " 2.5E+16"},
        {123456789012345, "123456789012345", "123456789012345", " 123456789012345"},
        {1e15, "1E+15", "1E+15", " 1E+15"},
        {1e100, "1E+100", "1E+100", " 1E+100"},
        {100.25, "100.25", "100.25", " 100.25"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value), c.plain) << c.value;
        EXPECT_EQ(CompactNumberText(c.value), c.compact) << c.value;
        EXPECT_EQ(PaddedNumberText(c.value), c.padded) << c.value;
    }
}

TEST_F(NumberTextTest, ThreeDecimalsReadBackAsTheyShow) {
    EXPECT_EQ(ThreeDecimalsValue(2.6745), 2.675);
    EXPECT_EQ(ThreeDecimalsValue(-1.0005), -1.001);
    EXPECT_EQ(ThreeDecimalsValue(0.0004), 0);
}

TEST_F(NumberTextTest, NonFiniteValuesNeverLookLikeNumbers) {
    EXPECT_EQ(PlainNumberText(NAN), "NaN");
    EXPECT_EQ(PatternText(INFINITY, 3), "Inf");
    EXPECT_EQ(PaddedNumberText(-INFINITY), "-Inf");
}

TEST_F(NumberTextTest, BoxesShowBlankForZeroPaddedOtherwise) {
    EXPECT_EQ(BoxNumberText(0.0), "");
    EXPECT_EQ(BoxNumberText(12.5), " 12.5");
    EXPECT_EQ(BoxNumberText(0.5), " .5");
    EXPECT_EQ(BoxNumberText(-0.25), "-.25");
    EXPECT_EQ(BoxNumberText(100), " 100");
    EXPECT_EQ(BoxNumberText(0.0, true), " 0");
    EXPECT_EQ(BoxNumberText(-0.0, true), " 0");
    EXPECT_EQ(BoxNumberText(0.5, true), " .5");
}

}  // namespace
}  // namespace brookpass
