// The culvert geometry form's "Shape Properties" command.
#pragma once

#include "analysis/SectionTable.h"
#include "forms/FormReaders.h"
#include "model/Outcome.h"
#include "model/Project.h"

namespace brookpass {

// Reads the shape fields of the culvert form into the project and computes
// the cross-section properties table. A failure is an "Input Error" and
// leaves the table as it was.
CommandOutcome ShapePropertiesCommand(const CulvertFormText& form, Project& project,
                                      XSTable& table);

}  // namespace brookpass
