#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace brookpass {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

class PatternTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(PatternTextTest, RoundsToThePattern) {
    EXPECT_EQ(PatternText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternTextTest,
                         ::testing::Values(FixedCase{2.5, 3, "2.500"},       // trailing zeros
                                           FixedCase{0.25, 3, "0.250"},      // digit before point
                                           FixedCase{-0.25, 3, "-0.250"},    // sign kept
                                           FixedCase{12.3456, 3, "12.346"},  // rounded
                                           FixedCase{100.0, 3, "100.000"},   // whole value
                                           FixedCase{0.0004, 3, "0.000"},    // rounds away
                                           FixedCase{-0.0004, 3, "0.000"},   // no "-0.000"
                                           FixedCase{0.02, 5, "0.02000"},    // slope pattern
                                           FixedCase{-0.001234, 5, "-0.00123"}));

TEST(PatternText, NeverShowsANonFiniteValue) {
    EXPECT_EQ(PatternText(std::numeric_limits<double>::quiet_NaN(), 3), "");
    EXPECT_EQ(PatternText(std::numeric_limits<double>::infinity(), 3), "");
}

TEST(BoxNumberText, BlankForZeroPaddedOtherwise) {
    EXPECT_EQ(BoxNumberText(0.0), "");
    EXPECT_EQ(BoxNumberText(12.5), " 12.5");
    EXPECT_EQ(BoxNumberText(0.5), " .5");
    EXPECT_EQ(BoxNumberText(-0.25), "-.25");
    EXPECT_EQ(BoxNumberText(100), " 100");
}

// A desktop session sets the C library's locale from the environment; the
// texts must keep "." as the decimal point under a comma locale too.
TEST(NumberText, IgnoresACommaLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
    bool pinned = false;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            pinned = true;
            break;
        }
    }
    if (!pinned) {
        GTEST_SKIP() << "no comma locale installed";
    }
    EXPECT_EQ(PlainNumberText(2.5), "2.5");
    EXPECT_EQ(PaddedNumberText(0.5), " .5");
    EXPECT_EQ(PatternText(1.25, 3), "1.250");
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace brookpass
