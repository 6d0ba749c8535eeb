// Reading a number typed into a box or stored in a project file.
#pragma once

#include <optional>
#include <string_view>

namespace brookpass {

// Blanks (spaces and tabs) before and after a number are ignored.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);

// A decimal number: optional sign, digits, optional point and fraction (at
// least one digit in all), optional exponent; blanks around it ignored.
// Anything else is not a number: a blank text, "nan", "inf", hexadecimal,
// digit grouping, a decimal comma, or a value too large for a double. A value
// too small for a double reads as 0. Independent of the user's locale.
std::optional<double> ReadNumberText(std::string_view text);

}  // namespace brookpass
