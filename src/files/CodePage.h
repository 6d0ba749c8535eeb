// Project files hold their description in the 8-bit Windows Latin code page
// (1252), or in UTF-8 when that code page cannot hold it; in memory texts are
// UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brookpass {

std::string Utf8FromCp1252(std::string_view bytes);
// A character the code page lacks, or a byte that is not UTF-8, becomes "?".
std::string Cp1252FromUtf8(std::string_view text);

// Whether the bytes are UTF-8 with at least one multi-byte character: no
// stray continuation byte, overlong form, surrogate or code point beyond
// U+10FFFF. Text in code page 1252 almost never is.
bool IsMultiByteUtf8(std::string_view bytes);

// A description's bytes in a project file: code page 1252 when it holds every
// character and its bytes cannot be mistaken for UTF-8 on reading, otherwise
// the UTF-8 text itself (a byte that is not UTF-8 becomes U+FFFD).
std::string DescriptionFileBytes(std::string_view text);
// A description read from a project file: UTF-8 when its bytes are UTF-8 with
// multi-byte characters, otherwise code page 1252.
std::string DescriptionFromFileBytes(std::string_view bytes);

}  // namespace brookpass
