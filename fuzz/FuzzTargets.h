// What each fuzz target does with one input, kept apart from libFuzzer so
// that the regression test runs every kept input under the normal compilers.
// Each returns an empty text when the input was handled soundly, or what
// went wrong.
#pragma once

#include <string>
#include <string_view>

namespace brookpass::fuzz {

// A project file's bytes: read; when read, written and read again, the
// second read repairs nothing and the second text written equals the first
// (a saved project reopens as it was saved).
std::string CheckProjectFileBytes(std::string_view bytes);

// A box's text: either not a number or a finite number; blanks around a
// number do not change it.
std::string CheckNumberText(std::string_view text);

// A project file's bytes through validation and the calculation run: a run
// that succeeds gives finite numbers and known flow descriptions only, and
// its JSON and clipboard texts can be made.
std::string CheckProjectRun(std::string_view bytes);

// A culvert table's bytes, row by row: a row that solves gives finite
// numbers and its output texts, its project writes and reads back as
// written; a row that fails says why.
std::string CheckCulvertTable(std::string_view bytes);

}  // namespace brookpass::fuzz
