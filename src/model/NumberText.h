// Number texts shared by messages, grids and captions. Never depend on the
// user's locale: the point is always ".".
#pragma once

#include <string>

namespace brookpass {

// Shortest decimal form with at most 15 significant digits, a zero before
// the point for magnitudes below 1, no blanks: 0.5, 12.95, -3.
std::string PlainNumberText(double value);

// The same digits preceded by a blank when the value is not negative, with
// no zero before the point below 1: " .5", " 12.95", "-.25".
std::string PaddedNumberText(double value);

// A number pattern "0.000", "0.00", "0.0" ...: the value rounded half away
// from zero to that many decimals as its 15-digit decimal form reads, at
// least one digit before the point, a minus sign when negative. A value
// that rounds to zero has no sign.
std::string PatternText(double value, int decimals);

}  // namespace brookpass
