// The results as tab-separated text for the clipboard: cells each followed
// by a tab, lines separated by a carriage return alone.
#pragma once

#include <string>

#include "model/Project.h"
#include "model/Solution.h"
#include "model/Units.h"

namespace brookpass {

std::string ResultsClipboardText(const Project& project, const RunResults& results,
                                 UnitSystem units = UnitSystem::SI);

// The same results as an HTML fragment of two tables, put on the clipboard
// beside the text so that a paste into a spreadsheet or a word processor
// lands as tables: the results with each discharge over its column, then the
// profiles with each discharge over its two columns of depth and velocity.
// The cells hold the same texts as the tab-separated text.
std::string ResultsClipboardHtml(const Project& project, const RunResults& results,
                                 UnitSystem units = UnitSystem::SI);

}  // namespace brookpass
