// What brookpass-calc says about itself: --help in the shape of the GNU
// programs (usage lines, a description, the options in groups, the exit
// status, where to report a fault), the short usage shown when it is called
// without arguments, and --version.
#pragma once

#include <string>

namespace brookpass {

// Every line within this many columns.
inline constexpr std::size_t HelpColumns = 80;

// "Usage: brookpass-calc ...", then a line "  or:  ..." for each other form.
std::string UsageLines();
std::string HelpText();
// The name and version, then the copyright and the licence.
std::string VersionText();

}  // namespace brookpass
