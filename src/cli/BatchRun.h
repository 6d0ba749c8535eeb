// The batch runner's work: project files or the rows of a culvert table
// solved on several threads, their results written in input order as soon as
// they and everything before them are done, so memory stays flat however long
// the batch is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/Output.h"
#include "model/Units.h"

namespace brookpass {

class CulvertTable;

enum class OutputFormat { Text, Json, Csv, Summary, Curve };

struct BatchSettings {
    OutputFormat format = OutputFormat::Text;
    int jobs = 1;  // threads that solve
    // The performance curve's points and allowable headwater (Curve only).
    int curvePoints = 0;
    std::optional<double> allowableHw;
    // The inlet configuration checked in files that store none; empty for none.
    std::string inletConfig;
    // The allowable outlet velocity (m/s) in files that store none.
    std::optional<double> maxOutletVelocity;
    // Whether a file the reader had to repair fails to read.
    bool strict = false;
    // Whether the project files a table's rows are written to replace files
    // already there.
    bool overwrite = false;
    // The units of every output (--units), and of the table's columns, the
    // allowable headwater and the allowable outlet velocity given. None: the
    // text forms in each project's units, the machine forms in SI, and the
    // values given in SI.
    std::optional<UnitSystem> units;
};

// What a batch ended with.
struct BatchOutcome {
    bool allSolved = true;  // every file or row read and solved
    bool written = true;    // the output took every byte
};

// The project files to solve: the names given as arguments, then those of a
// list, one a line, read only as they are needed.
class FileNames {
  public:
    // `list` may be null; it stays open and owned by the caller.
    FileNames(std::vector<std::string> arguments, std::FILE* list);
    FileNames(const FileNames&) = delete;
    FileNames& operator=(const FileNames&) = delete;

    std::optional<std::string> Next();
    // Whether there are two names or more (reads ahead in the list); taken
    // to be so for a list that may keep the reader waiting (a pipe).
    bool MoreThanOne();
    // Why the list could not be read to its end; empty when it could.
    const std::string& error() const { return error_; }
    // Whether reading the list may wait for a writer (a pipe, a terminal).
    bool InputMayWait() const { return listMayWait_; }

  private:
    std::optional<std::string> ReadListLine();

    std::vector<std::string> arguments_;
    std::size_t nextArgument_ = 0;
    std::FILE* list_;
    bool listMayWait_;
    std::vector<std::string> readAhead_;  // taken from the list, not yet handed out
    std::int64_t listLine_ = 0;           // lines of the list read
    std::string error_;
};

// Whether the file is a pipe, a terminal or a device rather than a file on a
// disk: reading it may wait for whoever writes it.
bool IsPipeOrTerminal(std::FILE* file);

// The number of processors this process may run on.
int AvailableCores();

// Solves the files `names` hands out and writes their results to `out`,
// failures (all but JSON) and the curve's notes to `err`.
BatchOutcome SolveFiles(FileNames& names, const BatchSettings& settings, OutputSink& out,
                        OutputSink& err);

// Solves the rows of the table and writes their results (JSON, otherwise
// CSV) to `out`, each failed row to `err`. With a `projectFolder`, every row
// that reads is also written there as a project file (see RunTableRow).
BatchOutcome SolveTable(CulvertTable& table, const std::string& projectFolder,
                        const BatchSettings& settings, OutputSink& out, OutputSink& err);

}  // namespace brookpass
