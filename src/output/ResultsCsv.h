// The results of a run as CSV for spreadsheets and scripts: a header row,
// then one row for each profile point of each discharge, with that
// discharge's results repeated beside the point. Numbers at full precision,
// always with a decimal point.
#pragma once

#include <string>

#include "model/Project.h"
#include "model/Solution.h"
#include "output/CsvText.h"

namespace brookpass {

// The names of a discharge's result columns, "q,tw_head_el,...,flow_desc",
// shared with brookpass-calc's CSV: the quantities' keys.
std::string DischargeCsvHeader();
// Discharge q's results as the fields DischargeCsvHeader names, without a line end.
std::string DischargeCsvFields(const Project& project, const RunResults& results, int q);

std::string ResultsCsvText(const Project& project, const RunResults& results);

}  // namespace brookpass
