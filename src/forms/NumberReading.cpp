#include "forms/NumberReading.h"

#include <charconv>
#include <string>

namespace brookpass {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of digits starting at pos.
std::size_t DigitsAt(std::string_view text, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < text.size() && IsDigit(text[pos + n])) {
        ++n;
    }
    return n;
}

// Whether the text is exactly [sign] digits [. digits] [e [sign] digits].
bool IsDecimalNumber(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t whole = DigitsAt(text, pos);
    pos += whole;
    std::size_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        fraction = DigitsAt(text, pos);
        pos += fraction;
    }
    if (whole + fraction == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t exponent = DigitsAt(text, pos);
        if (exponent == 0) {
            return false;
        }
        pos += exponent;
    }
    return pos == text.size();
}

// Whether the first non-zero digit of a decimal number stands at or above
// the units place once its exponent is applied, i.e. |value| >= 1, so that an
// out-of-range conversion is an overflow rather than an underflow.
bool MagnitudeAtLeastOne(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        // Only the sign and size matter here: a huge exponent saturates.
        const std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        for (char c : digits) {
            if (IsDigit(c) && exponent < 1000000) {
                exponent = exponent * 10 + (c - '0');
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t wholeEnd = point == std::string_view::npos ? mantissa.size() : point;
    // Decimal place of the first non-zero digit: 0 for units, -1 for tenths.
    long long place = 0;
    bool found = false;
    for (std::size_t i = 0; i < mantissa.size() && !found; ++i) {
        if (!IsDigit(mantissa[i])) {
            continue;
        }
        const long long digitPlace = i < wholeEnd ? static_cast<long long>(wholeEnd - i) - 1
                                                  : -static_cast<long long>(i - wholeEnd);
        if (mantissa[i] != '0') {
            place = digitPlace;
            found = true;
        }
    }
    return found && place + exponent >= 0;
}

}  // namespace

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> ReadNumberText(std::string_view text) {
    text = TrimBlanks(text);
    if (!IsDecimalNumber(text)) {
        return std::nullopt;
    }
    // from_chars takes no plus sign; it reads "." as the point whatever the
    // locale.
    const bool negative = text[0] == '-';
    if (text[0] == '+' || negative) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (MagnitudeAtLeastOne(text)) {
            return std::nullopt;  // too large: it would be infinite
        }
        return 0.0;
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // A negative zero reads as plain 0.
    return negative && value != 0 ? -value : value;
}

}  // namespace brookpass
