#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace brookpass {

std::string PlainNumberText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    if (text == "-0") {
        text = "0";
    }
    return text;
}

std::string PaddedNumberText(double value) {
    std::string text = PlainNumberText(value);
    const bool negative = text[0] == '-';
    const std::size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0) {
        text.erase(digits, 1);
    }
    return negative ? text : " " + text;
}

std::string PatternText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return {};
    }
    // Room for any double in fixed notation; std::to_chars never consults
    // the C locale.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer, end);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string BoxNumberText(double value) {
    return value == 0 ? std::string() : PaddedNumberText(value);
}

}  // namespace brookpass
