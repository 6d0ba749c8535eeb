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
    std::string text = PlainNumberText(value);
    const bool negative = text[0] == '-';
    const std::size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0) {
        text.erase(digits, 1);
    }
    return negative ? text : " " + text;
}

}  // namespace brookpass
