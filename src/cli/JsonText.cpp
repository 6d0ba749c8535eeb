#include "cli/JsonText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace brookpass {
namespace {

// Text that JSON takes as it is: printable ASCII without a quote or a
// backslash. Anything else is escaped, or replaced, as nlohmann::json does.
bool PlainText(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

// nlohmann::json's layout of a dumped number: fixed notation from 0.000d
// (the decimal point 3 places before the first digit) to 15 digits before
// the point, a whole number ending in ".0"; else one digit, the others after
// a point, and an exponent of at least two digits ("1e-05", "2.5e+16").
constexpr int FixedPointMin = -3;
constexpr int FixedPointMax = 15;
// The longest such text: "-1.7976931348623157e+308", or 0.000 and 17 digits.
constexpr std::size_t MaxNumberLength = 24;

// Writes the exponent of scientific notation, its sign always, at least two
// digits; returns the end.
char* WriteExponent(char* out, int exponent) {
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    exponent = std::abs(exponent);
    if (exponent < 10) {
        *out++ = '0';
    }
    return std::to_chars(out, out + 3, exponent).ptr;
}

// "00" to "99", two characters each.
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of `value` (below 10^9), written to end at `end`, two
// at a time; returns where they begin.
char* DigitsEndingAt(char* end, std::uint32_t value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * value, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// The decimal digits of a shortest significand (at most 17 digits) at the
// start of `out`; returns their count. The low eight digits are split off
// first, so that the rest is done in 32 bits.
int WriteSignificand(char* out, std::uint64_t value) {
    char digits[20];
    char* const end = digits + sizeof digits;
    char* begin;
    if (value < 100000000) {
        begin = DigitsEndingAt(end, static_cast<std::uint32_t>(value));
    } else {
        constexpr std::uint64_t Low = 100000000;
        std::uint32_t low = static_cast<std::uint32_t>(value % Low);
        for (int pair = 0; pair < 4; ++pair) {
            std::memcpy(end - 2 - 2 * pair, DigitPairs + 2 * (low % 100), 2);
            low /= 100;
        }
        begin = DigitsEndingAt(end - 8, static_cast<std::uint32_t>(value / Low));
    }
    const int count = static_cast<int>(end - begin);
    std::memcpy(out, begin, static_cast<std::size_t>(count));
    return count;
}

// The shortest decimal that reads back as `value`, the nearest of them where
// several are as short (Dragonbox, as libfmt computes it), in nlohmann::json's
// layout; returns the end.
char* WriteShortest(char* out, double value) {
    if (std::signbit(value)) {
        *out++ = '-';
        value = -value;
    }
    if (value == 0) {
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    const auto decimal = fmt::detail::dragonbox::to_decimal(value);
    char digits[20];
    const int count = WriteSignificand(digits, decimal.significand);
    // The decimal point's place counted from the first digit.
    const int point = count + decimal.exponent;
    if (count <= point && point <= FixedPointMax) {
        std::memcpy(out, digits, static_cast<std::size_t>(count));
        out += count;
        std::memset(out, '0', static_cast<std::size_t>(point - count));
        out += point - count;
        std::memcpy(out, ".0", 2);
        return out + 2;
    }
    if (0 < point && point <= FixedPointMax) {
        std::memcpy(out, digits, static_cast<std::size_t>(point));
        out += point;
        *out++ = '.';
        std::memcpy(out, digits + point, static_cast<std::size_t>(count - point));
        return out + (count - point);
    }
    if (FixedPointMin <= point && point <= 0) {
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', static_cast<std::size_t>(-point));
        out += -point;
        std::memcpy(out, digits, static_cast<std::size_t>(count));
        return out + count;
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        std::memcpy(out, digits + 1, static_cast<std::size_t>(count - 1));
        out += count - 1;
    }
    return WriteExponent(out, point - 1);
}

}  // namespace

void JsonText::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ > 0) {
        const std::uint64_t innermost = std::uint64_t{1} << (depth_ - 1);
        if ((empty_ & innermost) == 0) {
            out_ += ',';
        }
        empty_ &= ~innermost;
    }
}

void JsonText::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    empty_ |= std::uint64_t{1} << depth_;
    ++depth_;
}

void JsonText::Close(char bracket) {
    --depth_;
    out_ += bracket;
}

void JsonText::BeginObject() {
    Open('{');
}

void JsonText::EndObject() {
    Close('}');
}

void JsonText::BeginArray() {
    Open('[');
}

void JsonText::EndArray() {
    Close(']');
}

void JsonText::Key(std::string_view key) {
    String(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonText::QuotedKey(std::string_view keyText) {
    BeforeValue();
    out_ += keyText;
    afterKey_ = true;
}

std::string JsonText::KeyText(std::string_view key) {
    std::string text;
    JsonText(text).Key(key);
    return text;
}

void JsonText::Number(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    // Straight into the text: room for the longest number, then cut to the
    // one written.
    const std::size_t at = out_.size();
    out_.resize(at + MaxNumberLength);
    char* const begin = out_.data() + at;
    out_.resize(at + static_cast<std::size_t>(WriteShortest(begin, value) - begin));
}

void JsonText::RepeatValue(std::size_t from, std::size_t length) {
    BeforeValue();
    // Appending part of itself: the string copies before it lets go of the
    // old bytes should it need more room.
    out_.append(out_, from, length);
}

void JsonText::Integer(long long value) {
    BeforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void JsonText::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonText::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonText::String(std::string_view text) {
    BeforeValue();
    if (PlainText(text)) {
        out_ += '"';
        out_ += text;
        out_ += '"';
        return;
    }
    // File names and descriptions need not be UTF-8; an invalid byte must
    // not stop the output.
    out_ += nlohmann::json(std::string(text))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonText::Strings(const std::vector<std::string>& texts) {
    BeginArray();
    for (const std::string& text : texts) {
        String(text);
    }
    EndArray();
}

}  // namespace brookpass
