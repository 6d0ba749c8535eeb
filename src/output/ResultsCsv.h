// The results of a run as CSV for spreadsheets and scripts: a header row,
// then one row for each profile point of each discharge, with that
// discharge's results repeated beside the point. Numbers in the shortest
// text that reads back as the same double.
#pragma once

#include <string>

#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"
#include "output/CsvText.h"

namespace brookpass {

// The names of a discharge's result columns, "q,tw_head_el,...,flow_desc",
// shared with brookpass-calc's CSV: the quantities' keys, each followed by
// its unit in US customary units ("q_cfs,tw_head_el_ft,...").
std::string DischargeCsvHeader(UnitSystem units = UnitSystem::SI);
// Discharge q's results as the next fields of the row, those DischargeCsvHeader names.
void WriteDischargeCsvFields(CsvWriter& csv, const Project& project, const RunResults& results,
                             int q);

// The run in the units given (SI as the run gives it), the header naming them.
std::string ResultsCsvText(const Project& project, const RunResults& results,
                           UnitSystem units = UnitSystem::SI);

}  // namespace brookpass
