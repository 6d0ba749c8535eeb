#include "forms/NumberReading.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace brookpass {
namespace {

struct Accepted {
    const char* text;
    double value;
};

TEST(NumberReadingTest, AcceptsDecimalNumbersWithBlanksAround) {
    std::setlocale(LC_ALL, "C");
    const Accepted cases[] = {
        {"12.5", 12.5},
        {" 12.5", 12.5},
        {"12.5  ", 12.5},
        {"\t-3\t", -3},
        {"+4", 4},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"0.013", 0.013},
        {"1E-05", 1e-5},
        {"2.5e+16", 2.5e16},
        {"1e3", 1000},
        {"007", 7},
        {"-0", 0},
        {"1e-400", 0},
        {"-1e-400", 0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const Accepted& c : cases) {
        const std::optional<double> value = ReadNumberText(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << c.text;
        EXPECT_FALSE(std::signbit(*value) && *value == 0) << "negative zero from " << c.text;
    }
}

TEST(NumberReadingTest, RefusesEverythingElse) {
    std::setlocale(LC_ALL, "C");
    const char* cases[] = {
        "",      " ",     "\t",    "abc",    "nan", "NaN",  "inf",   "-Infinity", "0x1p3", "0x10",
        "1,000", "1 000", "2,5",   "1e",     "1e+", "e5",   ".",     "-",         "+",     "1.2.3",
        "12abc", "--1",   "1e999", "-1e999", "1d5", "&H10", "1_000", "+-1",       "1e5.5", "12.5%",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(ReadNumberText(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace brookpass
