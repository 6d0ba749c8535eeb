// A catalogue of standard sizes read from its file.
#pragma once

#include <string>

#include "analysis/Catalogue.h"

namespace brookpass {

// Reads the catalogue file at path; the system's reason in `error` when it
// cannot be read.
Catalogue ReadCatalogueFile(const std::string& path);

}  // namespace brookpass
