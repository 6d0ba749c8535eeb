// The project file: lines of comma-separated items, CR LF line ends, the
// description in double quotes; no header or version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"

namespace brookpass {

// The file's bytes for a project. A double quote in the description is
// stored as a single quote and a line break as a blank, so that every reader
// of the format finds the description's end and the line structure intact.
std::string ProjectFileText(const Project& project);

// Reads a project from the file's bytes into the project, item by item; on a
// failure the fields read before it keep their new values. Fails when an
// item the project needs is missing, an integer lies outside -32768..32767,
// a code lies outside its range (shape 1..5, tailwater method 1..2, channel
// shape 1..3, roughness kinds 1..3), a count is negative, NumQ exceeds 5 or a
// pair count 20, or a User Defined culvert has no pair. What the reader read
// past without failing (an inlet configuration it cannot use) is added to the
// warnings, each naming its line, when the caller asks for them.
bool ReadProjectText(std::string_view text, Project& project,
                     std::vector<std::string>* warnings = nullptr);

// Writes the project to the path without ever leaving it half written: the
// text goes to a new file in the same folder, which then replaces the target.
// Returns false, leaving any existing file as it was, when that fails.
bool WriteProjectFile(const Project& project, const std::string& path);

// Reads the file at the path: InputErrCount is 0 on success, 1 on a failure
// (the file cannot be read, or its content as for ReadProjectText). The
// caller resets the project first and again after a failure.
bool ReadProjectFile(const std::string& path, Project& project, ViewState& view,
                     std::vector<std::string>* warnings = nullptr);

}  // namespace brookpass
