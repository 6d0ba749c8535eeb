// The results of a run as CSV for spreadsheets and scripts: a header row,
// then one row for each profile point of each discharge, with that
// discharge's results repeated beside the point. Numbers at full precision,
// always with a decimal point.
#pragma once

#include <string>

#include "model/Project.h"

namespace brookpass {

// The shortest decimal text that reads back as the same double.
std::string FullPrecisionText(double value);
// A CSV field, quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text);

std::string ResultsCsvText(const Project& project, const RunResults& results);

}  // namespace brookpass
