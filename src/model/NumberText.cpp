#include "model/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::string PatternText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return std::string();
    }
    // The 15 significant digits of |value| and the place of its point.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 14);
    const int before = std::atoi(buffer + 17) + 1;  // digits before the point
    const int keep = before + decimals;             // digits of value x 10^decimals

    // value x 10^decimals as a whole decimal number, rounded half away from zero.
    std::string whole;
    if (keep >= static_cast<int>(digits.size())) {
        whole = digits + std::string(keep - digits.size(), '0');
    } else if (keep >= 0) {
        whole = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && whole[i] == '9') {
                whole[i--] = '0';
            }
            if (i >= 0) {
                ++whole[i];
            } else {
                whole.insert(0, 1, '1');
            }
        }
    }
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    whole = zero ? std::string() : whole.substr(firstNonZero);
    if (whole.size() < static_cast<std::size_t>(decimals) + 1) {
        whole.insert(0, decimals + 1 - whole.size(), '0');
    }
    std::string text = (value < 0 && !zero) ? "-" : "";
    text.append(whole, 0, whole.size() - decimals);
    if (decimals > 0) {
        text += '.';
        text.append(whole, whole.size() - decimals, std::string::npos);
    }
    return text;
}

}  // namespace brookpass
