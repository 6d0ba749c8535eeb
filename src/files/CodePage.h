// Project files hold their description in the 8-bit Windows Latin code page
// (1252); in memory texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brookpass {

std::string Utf8FromCp1252(std::string_view bytes);
// A character the code page lacks, or a byte that is not UTF-8, becomes "?".
std::string Cp1252FromUtf8(std::string_view text);

}  // namespace brookpass
