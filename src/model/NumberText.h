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

// The patterns "0.000", "0.00000" and so on: the value rounded to that many
// decimals, at least one digit before the point, a minus sign only when the
// rounded value is not zero. A value that is not a finite number gives the
// empty text, so no "nan" or "inf" is ever shown.
std::string PatternText(double value, int decimals);

// An input box's text for a stored value: empty for exactly 0, since a new
// project's boxes start blank, otherwise the padded number text.
std::string BoxNumberText(double value);

}  // namespace brookpass
