#include "model/NumberText.h"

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
    const std::string plain = PlainNumberText(value);
    const bool negative = plain[0] == '-';
    const std::size_t digits = negative ? 1 : 0;
    const bool leadingZero = plain.compare(digits, 2, "0.") == 0;
    std::string padded(negative ? "-" : " ");
    padded.append(plain, digits + (leadingZero ? 1 : 0), std::string::npos);
    return padded;
}

}  // namespace brookpass
