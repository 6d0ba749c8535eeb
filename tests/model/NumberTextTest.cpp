#include "model/NumberText.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

TEST(NumberTextTest, PlainAndPadded) {
    const struct {
        double value;
        const char* plain;
        const char* padded;
    } cases[] = {
        {0.5, "0.5", " .5"},        {2.5, "2.5", " 2.5"}, {-0.25, "-0.25", "-.25"},  {0, "0", " 0"},
        {12.95, "12.95", " 12.95"}, {-3, "-3", "-3"},     {0.1 + 0.2, "0.3", " .3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value), c.plain);
        EXPECT_EQ(PaddedNumberText(c.value), c.padded);
    }
}

TEST(NumberTextTest, PatternsRoundHalfAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {101.2, 3, "101.200"},
        {1.23456, 3, "1.235"},
        {1.2345, 3, "1.235"},
        {2.0005, 3, "2.001"},
        {-1.2345, 3, "-1.235"},
        {0.5, 2, "0.50"},
        {12.5, 2, "12.50"},
        {2.5, 1, "2.5"},
        {3, 1, "3.0"},
        {0.0004, 3, "0.000"},
        {-0.0004, 3, "0.000"},
        {9.9996, 3, "10.000"},
        {999.95, 1, "1000.0"},
        {0.04, 1, "0.0"},
        {0.05, 1, "0.1"},
        {1e-20, 2, "0.00"},
        {123456789012.5, 0, "123456789013"},
        {1.5e20, 2, "150000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PatternText(c.value, c.decimals), c.text) << c.value;
    }
}

}  // namespace
}  // namespace brookpass
