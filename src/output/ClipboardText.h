// The results as tab-separated text for the clipboard: cells each followed
// by a tab, lines separated by a carriage return alone.
#pragma once

#include <string>

#include "model/Project.h"

namespace brookpass {

std::string ResultsClipboardText(const Project& project, const RunResults& results);

}  // namespace brookpass
