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

}  // namespace brookpass
