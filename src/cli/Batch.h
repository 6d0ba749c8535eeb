// Solving project files without a window, and the forms the batch runner
// prints: the clipboard text, JSON and CSV, the summary and the performance
// curve.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Project.h"

namespace brookpass {

enum class FileFailure { None, File, Input, Calculation };

// One project file, read and run.
struct FileRun {
    std::string file;
    FileFailure failure = FileFailure::None;
    std::string error;  // the message a user would be shown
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

// The summary of a solved file: its clipboard text with a line feed in
// place of each carriage return.
std::string SummaryText(const FileRun& run);

// The performance curve of a solved file as CSV rows, each starting with the
// file's name; with an allowable headwater, its level and the discharge that
// reaches it on every row. Where the curve does not reach the level between
// two of its points, the discharge is left empty and the note says why.
struct CurveRows {
    std::string csv;
    std::string note;
};
std::string CurveCsvHeader(bool withCapacity);
CurveRows CurveCsvRows(const FileRun& run, int points, std::optional<double> allowableHw);

}  // namespace brookpass
