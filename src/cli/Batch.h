// Solving project files without a window, and the forms the batch runner
// prints: the clipboard text, JSON and CSV, the summary and the performance
// curve. Each file's share of the output is made on its own, so that files
// can be solved side by side and their results written as soon as they and
// every file before them are done.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/DischargeSummary.h"
#include "hydraulics/Engine.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

enum class FileFailure { None, File, Input, Calculation };

// One project file, or one row of a culvert table, read and run.
struct FileRun {
    std::string file;         // the project file, or the table the row stands in
    std::int64_t row = 0;     // the table row, counted from the header as 1; 0 for a file
    std::string projectFile;  // where the row was written as a project file, if it was
    FileFailure failure = FileFailure::None;
    std::string error;  // the message a user would be shown
    // What the reader repaired, each as "line 7: ...".
    std::vector<std::string> warnings;
    // Why the inlet configuration given for the batch was not taken.
    std::string inletNote;
    // Where a save of the file that was killed part way left its new text.
    std::string leftoverNote;
    Project project;
    RunResults results;
    // The barrel as the run prepared it, for the summary; empty unless solved.
    std::optional<PreparedBarrel> barrel;
    bool ok() const { return failure == FileFailure::None; }
    bool tableRow() const { return row > 0; }
};

// The run's project and results converted in place from SI to the system's
// units, as Shown<FileRun> shows a run.
void ShowInUnits(FileRun& run, UnitSystem units);

// The name that stands for standard input wherever a file is expected.
inline constexpr const char* StandardInputName = "-";

// Reads and runs the file ("-" for standard input); a file that stores no inlet configuration takes
// the one given, when that fits its shape (the note says when it does not),
// and one that stores no allowable outlet velocity the one given (m/s).
// Strict, any repair the reader made is a failed read, the repairs being the
// error.
FileRun RunProjectFile(const std::string& path, const std::string& inletConfig = {},
                       bool strict = false, std::optional<double> maxOutletVelocity = {});

// The inlet configurations, one line each: key, shape and words.
std::string InletCatalogueText();
// Runs the project read into `run`, recording a failure.
void RunReadProject(FileRun& run);

// The writers below take the run in SI and write its numbers in the units
// given; the text forms' labels name them.

// The clipboard text with a line feed in place of each carriage return.
std::string ResultsText(const FileRun& run, UnitSystem units = UnitSystem::SI);
// One entry of the JSON document's list, every number at full precision;
// with `nameUnits`, the entry's "units" says which system its numbers are in.
std::string JsonEntry(const FileRun& run, UnitSystem units = UnitSystem::SI,
                      bool nameUnits = false);
// The same with the run's summary (SummarizeRun, its warnings in `units`)
// given: the writing alone.
std::string JsonEntry(const FileRun& run, const std::vector<DischargeSummary>& summary,
                      UnitSystem units = UnitSystem::SI, bool nameUnits = false);
// The JSON document is {"files":[entry,...]} for project files and
// {"rows":[entry,...]} for table rows.
std::string JsonOpening(bool tableRows);
inline constexpr const char* JsonClosing = "]}\n";
// The columns of a crossing's discharge, after the others: its barrels, the
// discharge through all of them and through each, and over the road, with
// the greatest depth over the crest and the overtopped length.
inline constexpr std::array<const char*, 6> CrossingKeys = {"barrels", "culvert_q",  "barrel_q",
                                                            "road_q",  "road_depth", "road_length"};

// A file's CSV rows whose last columns (a crossing's split; on the curve, the
// road's) stand in a batch's header only where the first file solved has
// them: the rows without those columns, each row's fields of them apart, and
// whether the rows would be untrue without them.
struct ExtendedRows {
    std::string rows;                  // without the last columns, each row ending in a line feed
    std::vector<std::size_t> rowEnds;  // where each row's line feed stands in `rows`
    std::string
        extra;  // each row's last fields, each after a comma, the row's ended by a line feed
    bool needsExtra = false;
    // The rows with their last columns.
    std::string WithExtra() const;
};

// The first line of the CSV form, for project files or for table rows; with
// `crossing`, naming the crossing's columns too.
std::string CsvHeader(bool tableRows, bool crossing = false);
// One CSV row per discharge of a solved run, with the crossing's columns as
// its extra ones (one barrel carrying all, no road, for a project that is no
// crossing); nothing for a failed one.
ExtendedRows CsvRows(const FileRun& run, UnitSystem units = UnitSystem::SI);
// The same with the run's summary (SummarizeRun, its warnings in `units`)
// given: the writing alone.
ExtendedRows CsvRows(const FileRun& run, const std::vector<DischargeSummary>& summary,
                     UnitSystem units = UnitSystem::SI);
// "brookpass-calc: FILE: message" or "brookpass-calc: TABLE: row N:
// message", one terminal line so started for each line of the message box;
// control characters in the name and message are shown escaped
// (TerminalText).
std::string FailureLine(const FileRun& run);

// The summary of a solved file: its clipboard text with a line feed in
// place of each carriage return.
std::string SummaryText(const FileRun& run, UnitSystem units = UnitSystem::SI);

// The performance curve of a solved file as CSV rows, each starting with the
// file's name; with an allowable headwater, its level and the discharge that
// reaches it on every row. Where the curve does not reach the level between
// two of its points, the discharge is left empty and the note says why.
// With the inlet check (asked for by --inlet), its headwater in a last
// column, empty for a file without a configuration that fits. The
// allowable headwater is given, and every number written, in `units`.
// The discharges through the barrels and over the road are the extra
// columns, which a project with a road needs.
struct CurveRows : ExtendedRows {
    std::string note;
};
std::string CurveCsvHeader(bool withCapacity, bool withInletCheck, bool withRoad = false);
CurveRows CurveCsvRows(const FileRun& run, int points, std::optional<double> allowableHw,
                       bool withInletCheck, UnitSystem units = UnitSystem::SI);

// {"files":[...]} for project files, every number at full precision.
std::string ResultsJson(const std::vector<FileRun>& runs);

}  // namespace brookpass
