#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace brookpass {
namespace {

// A value's shortest decimal form with at most 15 significant digits:
// value = d0.d1d2... x 10^exponent, with no trailing zeros ("0" for zero).
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

constexpr int SignificantDigits = 15;
// Exponents outside [SmallestFixedExponent, SignificantDigits) are written
// in the exponent form, which keeps long runs of zeros out of the texts.
constexpr int SmallestFixedExponent = -4;

// Adds one to a string of decimal digits, growing it when it carries out.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string ExponentText(int exponent) {
    std::string text = exponent < 0 ? "-" : "+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) {
        text += '0';
    }
    return text + magnitude;
}

std::string NumberTextFrom(const DecimalForm& form, bool zeroBeforePoint) {
    const std::string& d = form.digits;
    std::string body;
    if (d == "0") {
        body = "0";
    } else if (form.exponent < SmallestFixedExponent || form.exponent >= SignificantDigits) {
        body = d.substr(0, 1);
        if (d.size() > 1) {
            body += "." + d.substr(1);
        }
        body += "E" + ExponentText(form.exponent);
    } else if (form.exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(form.exponent) + 1;
        if (d.size() <= whole) {
            body = d + std::string(whole - d.size(), '0');
        } else {
            body = d.substr(0, whole) + "." + d.substr(whole);
        }
    } else {
        body = std::string(zeroBeforePoint ? "0." : ".") +
               std::string(static_cast<std::size_t>(-form.exponent - 1), '0') + d;
    }
    return form.negative && body != "0" ? "-" + body : body;
}

// The run, the tailwater and the file reader let no such value through;
// should one slip past them it must not look like a number.
std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Inf" : "Inf";
}

DecimalForm ShortestDecimal(double value) {
    DecimalForm form;
    form.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        form.digits = magnitude == 0 ? "0" : "";
        return form;
    }
    // d.dddddddddddddde+XX: 15 significant digits, correctly rounded.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, SignificantDigits - 1)
                         .ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    form.digits = text.substr(0, 1) + text.substr(2, e - 2);
    form.exponent = std::stoi(text.substr(e + 1));
    const std::size_t last = form.digits.find_last_not_of('0');
    form.digits.erase(last + 1);
    return form;
}

}  // namespace

double Log10(double x) {
    return std::log(x) / std::log(10.0);
}

std::string PlainNumberText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    return NumberTextFrom(ShortestDecimal(value), true);
}

std::string CompactNumberText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    return NumberTextFrom(ShortestDecimal(value), false);
}

std::string PaddedNumberText(double value) {
    const std::string text = CompactNumberText(value);
    return text[0] == '-' ? text : " " + text;
}

std::string PatternText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const DecimalForm form = ShortestDecimal(value);
    // The digits of the rounded magnitude times 10^decimals: keep every digit
    // down to the last decimal place and round on the digit after it.
    std::string kept;
    if (form.digits != "0") {
        const int keep = form.exponent + 1 + decimals;
        if (keep >= 0) {
            std::string padded = form.digits;
            if (static_cast<int>(padded.size()) < keep + 1) {
                padded.resize(static_cast<std::size_t>(keep) + 1, '0');
            }
            kept = padded.substr(0, static_cast<std::size_t>(keep));
            if (padded[static_cast<std::size_t>(keep)] >= '5') {
                IncrementDigits(kept);
            }
        }
    }
    const std::size_t width = static_cast<std::size_t>(decimals) + 1;
    if (kept.size() < width) {
        kept.insert(0, width - kept.size(), '0');
    }
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string text = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        text += "." + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    }
    return form.negative && !zero ? "-" + text : text;
}

int DecimalPlaces(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const DecimalForm form = ShortestDecimal(value);
    return std::max(0, static_cast<int>(form.digits.size()) - 1 - form.exponent);
}

std::string FullPatternText(double value, int decimals) {
    return PatternText(value, std::max(decimals, DecimalPlaces(value)));
}

std::string BoxNumberText(double value, bool zeroShown) {
    return value == 0 && !zeroShown ? std::string() : PaddedNumberText(value);
}

double ThreeDecimalsValue(double value) {
    const std::string text = ThreeDecimals(value);
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

}  // namespace brookpass
