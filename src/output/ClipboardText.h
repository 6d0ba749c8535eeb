// The results as tab-separated text, the way Copy puts them on the clipboard.
#pragma once

#include <string>

#include "model/Project.h"

namespace brookpass {

// Every cell is followed by a tab and every line starts, after the first,
// with a carriage return alone; the text ends with a carriage return. The
// headline results of each discharge, an empty line, then the profiles.
std::string ResultsClipboardText(const Project& project, const RunResults& results);

}  // namespace brookpass
