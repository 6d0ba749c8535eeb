// Texts of CSV files: fields quoted where they must be, numbers in full
// precision with a point whatever the user's locale.
#pragma once

#include <string>

namespace brookpass {

// A text's CSV field, quoted when it holds a separator, a quote or a line
// break. A text that begins with "=", "+", "-", "@", a tab or a carriage
// return is quoted behind an apostrophe, so that a spreadsheet shows it and
// never evaluates it. Numbers are no texts: FullPrecisionText.
std::string CsvField(const std::string& text);

// The shortest text that reads back as the same double.
std::string FullPrecisionText(double value);

}  // namespace brookpass
