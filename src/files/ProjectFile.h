// The project file: lines of comma-separated items, CR LF line ends, the
// description in double quotes; no header or version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/SafeSave.h"
#include "model/Project.h"

namespace brookpass {

// A project file is a few hundred bytes; anything this large is not one.
inline constexpr std::uintmax_t MaxProjectFileBytes = 1 << 20;

// The file's bytes for a project. A double quote in the description is
// stored as the right double quotation mark and a line break as a blank, so
// that every reader of the format finds the description's end and the line
// structure intact. The description is in code page 1252 when it can hold
// it, in UTF-8 otherwise.
std::string ProjectFileText(const Project& project);

// A departure from the layout ProjectFileText writes, found and repaired
// while reading: the file's line (from 1) and what was done about it.
struct FileWarning {
    int line = 0;
    std::string text;
};
using FileWarnings = std::vector<FileWarning>;

// "line 7: ..." as a warning is shown and printed.
std::string FileWarningText(const FileWarning& warning);

// Reads a project from the file's bytes into the project, item by item; on a
// failure the fields read before it keep their new values. Fails when an
// item the project needs is missing, an integer lies outside -32768..32767,
// a code lies outside its range (shape 1..5, tailwater method 1..2, channel
// shape 1..3, roughness kinds 1..3), a count is negative, NumQ exceeds 5 or a
// pair count 20, a User Defined culvert has no pair, or the text begins with
// a NUL (a save was killed part way; see SaveFileWhole).
// Whatever the reader repairs on the way is added to the warnings, in the
// order of their lines: a number item that is not a number (read as 0) or
// not a whole number where one is due (rounded), items that do not stand on
// the lines the layout gives them, a description not quoted or running over
// lines, no line of roughness kinds (both read as Manning n), items after the
// last, a last line without its line end, a UTF-8 byte-order mark (skipped).
bool ReadProjectText(std::string_view text, Project& project, FileWarnings& warnings);
bool ReadProjectText(std::string_view text, Project& project);

// Writes the project to the path whole or not at all (SaveFileWhole); on a
// failure any existing file stays as it was.
SaveOutcome WriteProjectFile(const Project& project, const std::string& path);

// Reads the file at the path: false when the file cannot be read or its
// content fails as for ReadProjectText. The caller resets the project first
// and again after a failure; a project read shows its stored zeros.
bool ReadProjectFile(const std::string& path, Project& project, FileWarnings& warnings);
bool ReadProjectFile(const std::string& path, Project& project);

}  // namespace brookpass
