// The JSON written value by value is laid out as the document that
// nlohmann::json dumps (as brookpass-calc dumped it before), its numbers in
// their shortest decimals: numbers in each of the serializer's layouts,
// values that are not finite, text that must be escaped, and text that is
// not UTF-8.
#include "cli/JsonText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brookpass {
namespace {

using nlohmann::json;

std::string Dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Written(double number) {
    std::string text;
    JsonText out(text);
    out.Number(number);
    return text;
}

// Each of the serializer's layouts, its limits and the values that are not
// finite.
TEST(JsonTextTest, NumbersTakeTheSerializersLayout) {
    const struct {
        double number;
        const char* text;
    } cases[] = {{0.0, "0.0"},
                 {-0.0, "-0.0"},
                 {1.0, "1.0"},
                 {-2.5, "-2.5"},
                 {1.0 / 3, "0.3333333333333333"},
                 {100.45670000000001, "100.45670000000001"},
                 {1e-3, "0.001"},
                 {1e-4, "0.0001"},
                 {1.5e-5, "1.5e-05"},
                 {123456789012345.0, "123456789012345.0"},
                 {1234567890123456.0, "1.234567890123456e+15"},
                 {1e15, "1e+15"},
                 {1e16, "1e+16"},
                 {2.5e300, "2.5e+300"},
                 {std::numeric_limits<double>::denorm_min(), "5e-324"},
                 {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
                 {std::nan(""), "null"},
                 {-std::numeric_limits<double>::infinity(), "null"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.number), c.text) << c.text;
        if (std::isfinite(c.number)) {
            EXPECT_EQ(Written(c.number), Dumped(json(c.number))) << c.text;
        }
    }
    std::string text;
    JsonText out(text);
    out.Integer(-9007199254740993);
    EXPECT_EQ(text, Dumped(json(std::int64_t{-9007199254740993})));
}

// A number is the shortest decimal that reads back as the same double (the
// nearest of those as short): the digits std::to_chars gives. The
// serializer's own conversion gives one digit more for a few numbers in ten
// thousand (8.300742293284051 here); elsewhere the texts are the same.
TEST(JsonTextTest, NumbersAreTheShortestDecimalThatReadsBack) {
    EXPECT_EQ(Written(8.3007422932840509), "8.30074229328405");
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-12, 20);
    int sameAsSerializer = 0;
    constexpr int Count = 20000;
    for (int i = 0; i < Count; ++i) {
        const double number =
            (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = Written(number);
        double back = 0;
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), back).ec, std::errc())
            << text;
        ASSERT_EQ(back, number) << text;
        char shortest[32];
        const char* end = std::to_chars(shortest, shortest + sizeof shortest, number,
                                        std::chars_format::scientific)
                              .ptr;
        const std::string digits(shortest, end - shortest);
        const auto significant = [](std::string_view t) {
            std::string d;
            for (const char c : t.substr(0, t.find('e'))) {
                if (c >= '0' && c <= '9' && !(d.empty() && c == '0')) {
                    d += c;
                }
            }
            while (!d.empty() && d.back() == '0') {
                d.pop_back();
            }
            return d;
        };
        ASSERT_EQ(significant(text), significant(digits)) << text << " " << digits;
        const std::string dumped = Dumped(json(number));
        if (significant(dumped) == significant(digits)) {
            ASSERT_EQ(text, dumped);
            ++sameAsSerializer;
        }
    }
    EXPECT_GT(sameAsSerializer, Count * 99 / 100);
}

TEST(JsonTextTest, TextIsEscapedAndInvalidBytesReplacedAsTheSerializerDoes) {
    const std::string texts[] = {"",
                                 "Full - M1 - Normal",
                                 "say \"when\"\\now",
                                 "tab\there\nand\r\x01\x1f\x7f",
                                 "caf\xc3\xa9 \xe2\x82\xac",
                                 "broken \xff\xfe and \xc3",
                                 "lone \x80 byte"};
    for (const std::string& value : texts) {
        std::string text;
        JsonText out(text);
        out.String(value);
        EXPECT_EQ(text, Dumped(json(value))) << value;
    }
}

TEST(JsonTextTest, NestedObjectsAndArraysTakeTheirCommasAndColons) {
    std::string text;
    JsonText out(text);
    out.BeginObject();
    out.Key("a");
    out.BeginArray();
    out.EndArray();
    out.Key("b");
    out.BeginArray();
    out.Number(1);
    out.BeginObject();
    out.QuotedKey(JsonText::KeyText("c"));
    out.Null();
    out.QuotedKey(JsonText::KeyText("d"));
    out.Bool(false);
    out.EndObject();
    out.Strings({"x", "y"});
    out.EndArray();
    out.Key("e");
    out.Bool(true);
    out.EndObject();
    const json expected = {{"a", json::array()},
                           {"b", {1.0, {{"c", nullptr}, {"d", false}}, {"x", "y"}}},
                           {"e", true}};
    EXPECT_EQ(text, Dumped(expected));
}

// A key made once into its text is written as Key writes it, escaped where
// it must be, with the comma before every member but the first.
TEST(JsonTextTest, KeysMadeOnceAreWrittenAsKeysAre) {
    const std::string keys[] = {"q", "hw_el", "say \"when\"", "tab\there", "caf\xc3\xa9"};
    std::string byKey;
    std::string byText;
    JsonText a(byKey);
    JsonText b(byText);
    a.BeginObject();
    b.BeginObject();
    for (const std::string& key : keys) {
        a.Key(key);
        a.Integer(1);
        b.QuotedKey(JsonText::KeyText(key));
        b.Integer(1);
    }
    a.EndObject();
    b.EndObject();
    EXPECT_EQ(byText, byKey);
    json expected = json::object();
    for (const std::string& key : keys) {
        expected[key] = 1;
    }
    EXPECT_EQ(json::parse(byText), expected);
}

// A value written again from its earlier bytes: after a key, and as the
// second element of an array, where it takes its comma.
TEST(JsonTextTest, AValueRepeatedIsWrittenAsItWasWithItsComma) {
    std::string text;
    JsonText out(text);
    out.BeginObject();
    out.Key("a");
    const std::size_t from = out.Position();
    out.BeginArray();
    out.Number(0.1);
    out.Number(-2.5e-7);
    out.EndArray();
    const std::size_t length = out.Position() - from;
    out.Key("b");
    out.RepeatValue(from, length);
    out.Key("c");
    out.BeginArray();
    out.Null();
    out.RepeatValue(from, length);
    out.EndArray();
    out.EndObject();
    const json array = {0.1, -2.5e-7};
    const json expected = {{"a", array}, {"b", array}, {"c", {nullptr, array}}};
    EXPECT_EQ(text, Dumped(expected));
}

// Many numbers in one text, which outgrows its room many times on the way,
// a zero of either sign among them: each is the text it has written alone.
TEST(JsonTextTest, NumbersInALongTextAreAsWrittenAlone) {
    std::vector<double> numbers;
    for (int i = 0; i < 3000; ++i) {
        numbers.push_back(i % 7 == 0 ? (i % 2 ? 0.0 : -0.0) : 100.0 + (i % 900) * 0.001);
    }
    std::string text;
    JsonText out(text);
    out.BeginArray();
    for (const double number : numbers) {
        out.Number(number);
    }
    out.EndArray();
    std::string expected = "[";
    for (const double number : numbers) {
        expected += (expected.size() > 1 ? "," : "") + Written(number);
    }
    EXPECT_EQ(text, expected + "]");
}

}  // namespace
}  // namespace brookpass
