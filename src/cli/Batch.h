// Solving project files without a window, and the three forms the batch
// runner prints: the clipboard text, JSON and CSV.
#pragma once

#include <string>
#include <vector>

#include "model/Project.h"

namespace brookpass {

enum class FileFailure { None, File, Input, Calculation };

// One project file, read and run.
struct FileRun {
    std::string file;
    FileFailure failure = FileFailure::None;
    std::string error;                  // the message a user would be shown
    std::vector<std::string> warnings;  // what the reader read past, each naming its line
    Project project;
    RunResults results;
    bool ok() const { return failure == FileFailure::None; }
};

FileRun RunProjectFile(const std::string& path);

// The clipboard text with a line feed in place of each carriage return.
std::string ResultsText(const FileRun& run);
// {"files":[...]}, every number at full precision.
std::string ResultsJson(const std::vector<FileRun>& runs);
// A header row, then one row per discharge of every solved file.
std::string ResultsCsv(const std::vector<FileRun>& runs);

}  // namespace brookpass
