// Projects as the rows of a culvert table, for the tests and the benchmark of
// the table input: each number in its shortest exact form, so a row reads
// back into the very project it came from.
#pragma once

#include <string>

#include "model/Project.h"

namespace brookpass {

// The header line naming every column, with its line end.
std::string CulvertTableHeader();
// The project as one row under that header, with its line end.
std::string CulvertTableRow(const Project& project);

}  // namespace brookpass
