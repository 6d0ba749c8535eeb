// The JSON written value by value is, byte for byte, the document that
// nlohmann::json dumps (as brookpass-calc dumped it before): numbers in each
// of the serializer's layouts, values that are not finite, text that must be
// escaped, and text that is not UTF-8.
#include "cli/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brookpass {
namespace {

using nlohmann::json;

std::string Dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

TEST(JsonTextTest, NumbersAreWrittenAsTheSerializerWritesThem) {
    const double numbers[] = {0.0,
                              -0.0,
                              1.0,
                              -2.5,
                              1.0 / 3,
                              100.45670000000001,
                              1e-4,
                              1.5e-5,
                              123456789012345.0,
                              1e15,
                              1e16,
                              2.5e300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              std::nan(""),
                              std::numeric_limits<double>::infinity()};
    for (const double number : numbers) {
        std::string text;
        JsonText out(text);
        out.Number(number);
        EXPECT_EQ(text, Dumped(json(number))) << number;
    }
    std::string text;
    JsonText out(text);
    out.Integer(-9007199254740993);
    EXPECT_EQ(text, Dumped(json(std::int64_t{-9007199254740993})));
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

// Numbers met again are copied from an earlier text: many numbers, each
// written several times among others that share its slot, a zero of either
// sign among them, still give the serializer's bytes.
TEST(JsonTextTest, NumbersWrittenAgainKeepTheirText) {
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
    EXPECT_EQ(text, Dumped(json(numbers)));
}

}  // namespace
}  // namespace brookpass
