// Number texts shared by messages, grids, captions, the clipboard and the
// project file. None depends on the user's locale: the point is always ".".
#pragma once

#include <string>

namespace brookpass {

// ln(x) / ln(10): the decimal logarithm by which the profile stations and
// the plot scaling both choose their tidy steps, so that they agree.
double Log10(double x);

// Shortest decimal form with at most 15 significant digits, a zero before
// the point for magnitudes below 1, no blanks: 0.5, 12.95, -3. Magnitudes
// below 1E-04 and from 1E+15 up take the exponent form (1E-05, 2.5E+16).
std::string PlainNumberText(double value);

// The same digits with no zero before the point below 1: .5, -.25, 30.
// This is how the project file writes its reals.
std::string CompactNumberText(double value);

// The compact digits preceded by a blank when the value is not negative:
// " .5", " 12.95", "-.25".
std::string PaddedNumberText(double value);

// The patterns "0", "0.0", "0.00", "0.000", ...: the value rounded to this
// many decimals, half away from zero on its shortest decimal form (2.675
// gives 2.68), at least one digit before the point, a minus sign only when
// the rounded value is not zero.
std::string PatternText(double value, int decimals);

// The patterns by name; every number a view shows in a fixed number of
// decimals goes through one of them.
inline std::string OneDecimal(double value) {  // "0.0"
    return PatternText(value, 1);
}
inline std::string TwoDecimals(double value) {  // "0.00"
    return PatternText(value, 2);
}
inline std::string ThreeDecimals(double value) {  // "0.000"
    return PatternText(value, 3);
}
inline std::string FourDecimals(double value) {  // "0.0000"
    return PatternText(value, 4);
}
inline std::string FiveDecimals(double value) {  // "0.00000"
    return PatternText(value, 5);
}

// A tailwater head as the boundary conditions form's box shows it, "0.000",
// whether Calc TW put it there or the form opened on it.
inline std::string TailwaterHeadText(double head) {
    return ThreeDecimals(head);
}

// The value a "0.000" label shows, read back as a number ("." the point
// whatever the locale): what a rating curve plots, so that each point lies
// where its label says.
double ThreeDecimalsValue(double value);
// The decimal places of the value's shortest decimal form: 12.95 has 2,
// 3 has 0, 0.0025 has 4.
int DecimalPlaces(double value);

// The pattern with this many decimals, or with as many more as the value's
// shortest decimal form has, so that none of its digits is lost: 12.95 with
// one decimal gives 12.95, 3 gives 3.0.
std::string FullPatternText(double value, int decimals);

// An input box's text for a stored value: the padded number text, but empty
// for exactly 0 unless zeros are shown, since a new project's boxes start
// blank.
std::string BoxNumberText(double value, bool zeroShown = false);

}  // namespace brookpass
