#include "cli/BatchRun.h"

#include <sched.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <thread>

#include "cli/Batch.h"
#include "cli/OrderedRun.h"
#include "cli/Table.h"
#include "files/SafeSave.h"
#include "model/Messages.h"
#include "output/ShownUnits.h"

namespace brookpass {
namespace {

// One file's or row's share of the output, made on any thread.
struct OutputPiece {
    std::string out;    // for the output (text, summary and JSON)
    ExtendedRows rows;  // for the output (CSV and the curve)
    std::string err;    // a failure, for standard error
    bool ok = true;
    std::string source;  // "FILE: " or "TABLE: row N: ", as a terminal may show it
};

OutputPiece PieceOf(const FileRun& run, const BatchSettings& settings, bool headed) {
    OutputPiece piece;
    piece.ok = run.ok();
    // Names and quoted entries may hold escape sequences: never raw on a
    // terminal.
    const std::string file = TerminalText(run.file);
    piece.source = file + ": " + (run.tableRow() ? msg::CalcRowSource(run.row) : std::string());
    const auto note = [&](const std::string& text) {
        piece.err += ErrorMessage(file + ": " + TerminalText(text, true));
    };
    // What the reader repaired, before the file's own results or failure:
    // JSON lists it in the entry, and strict it is already the failure.
    if (settings.format != OutputFormat::Json && !settings.strict) {
        for (const std::string& warning : run.warnings) {
            note(msg::CalcFileWarning(warning));
        }
    }
    if (!run.leftoverNote.empty()) {
        note(run.leftoverNote);
    }
    if (!run.inletNote.empty()) {
        note(run.inletNote);
    }
    const auto block = [&](const std::string& text) {
        return headed ? msg::CalcFileHeading(file) + text : text;
    };
    // The text forms follow each project's own units, the machine forms are
    // SI, so that a batch of mixed projects has one meaning per column;
    // --units chooses for both.
    const UnitSystem textUnits = settings.units.value_or(run.project.Units);
    const UnitSystem machineUnits = settings.units.value_or(UnitSystem::SI);
    switch (settings.format) {
        case OutputFormat::Json:
            // An SI project's entry without --units is as it always was.
            piece.out =
                JsonEntry(run, machineUnits, settings.units || run.project.Units != UnitSystem::SI);
            return piece;  // a failure is told in the entry
        case OutputFormat::Csv:
            piece.rows = CsvRows(run, machineUnits);
            break;
        case OutputFormat::Text:
            if (run.ok()) {
                piece.out = block(ResultsText(run, textUnits));
            }
            break;
        case OutputFormat::Summary:
            if (run.ok()) {
                piece.out = block(SummaryText(run, textUnits));
            }
            break;
        case OutputFormat::Curve:
            if (run.ok()) {
                CurveRows rows = CurveCsvRows(run, settings.curvePoints, settings.allowableHw,
                                              !settings.inletConfig.empty(), machineUnits);
                if (!rows.note.empty()) {
                    note(rows.note);
                }
                piece.rows = std::move(rows);
            }
            break;
    }
    if (!run.ok()) {
        piece.err += FailureLine(run);
    }
    return piece;
}

// The whole output of a batch: the pieces in order inside the frame of the
// format (the JSON document's brackets, the CSV header).
class ResultsDocument {
  public:
    ResultsDocument(const BatchSettings& settings, bool tableRows, OutputSink& out, OutputSink& err)
        : settings_(settings),
          format_(settings.format),
          tableRows_(tableRows),
          out_(out),
          err_(err) {}

    void Begin() {
        if (format_ == OutputFormat::Json) {
            out_.Write(JsonOpening(tableRows_));
        }
        // The CSV and curve headers wait for the first file solved (Add).
    }

    // False once the output has failed: nothing more is worth solving.
    bool Add(OutputPiece& piece) {
        if (format_ == OutputFormat::Json && pieces_ > 0) {
            out_.Write(",");
        }
        if (format_ == OutputFormat::Csv || format_ == OutputFormat::Curve) {
            AddRows(piece);
        } else {
            out_.Write(piece.out);
        }
        if (!piece.err.empty()) {
            // What stands before the message on a terminal is written first.
            out_.Flush();
            err_.Write(piece.err);
            err_.Flush();
        }
        out_.EndPiece();
        ++pieces_;
        allSolved_ = allSolved_ && piece.ok;
        return out_.ok();
    }

    void Flush() { out_.Flush(); }

    BatchOutcome End() {
        if ((format_ == OutputFormat::Csv || format_ == OutputFormat::Curve) && !extraColumns_) {
            WriteHeader(false);
        }
        if (format_ == OutputFormat::Json) {
            out_.Write(JsonClosing);
        }
        const bool written = out_.Flush();
        return {allSolved_, written};
    }

  private:
    void WriteHeader(bool extra) {
        extraColumns_ = extra;
        out_.Write(CsvHeaderInUnits(format_ == OutputFormat::Csv
                                        ? CsvHeader(tableRows_, extra)
                                        : CurveCsvHeader(settings_.allowableHw.has_value(),
                                                         !settings_.inletConfig.empty(), extra),
                                    settings_.units.value_or(UnitSystem::SI)));
    }

    // One rule for the CSV and the curve, whose last columns depend on the
    // project: the first file solved settles the header, naming those columns
    // where that file has them, so that a batch without them keeps its
    // columns. A later file is written in the header's columns: with its
    // extra fields where the header names them (a project without a road or
    // crossing has true values for them too); where the header lacks columns
    // that the file's rows cannot be read truly without (a crossing's total
    // discharge beside one barrel's results), the file fails saying why.
    void AddRows(OutputPiece& piece) {
        if (!extraColumns_ && piece.ok) {
            WriteHeader(piece.rows.needsExtra);
        }
        if (extraColumns_ && *extraColumns_) {
            out_.Write(piece.rows.WithExtra());
        } else if (piece.rows.needsExtra) {
            piece.ok = false;
            piece.err += ErrorMessage(piece.source + (format_ == OutputFormat::Csv
                                                          ? msg::CsvCrossingColumnsMissing
                                                          : msg::CurveRoadColumnsMissing));
        } else {
            out_.Write(piece.rows.rows);
        }
    }

    const BatchSettings& settings_;
    // Whether the CSV or curve header names the extra columns, once written.
    std::optional<bool> extraColumns_;
    OutputFormat format_;
    bool tableRows_;
    OutputSink& out_;
    OutputSink& err_;
    std::size_t pieces_ = 0;
    bool allSolved_ = true;
};

// Solves the items on `jobs` threads and writes their pieces in order. When
// the input may keep the program waiting (a list or table from a pipe), what
// is done is flushed before each wait, so it shows as soon as it is done.
template <class Item>
BatchOutcome WriteInOrder(int jobs, bool inputMayWait, ResultsDocument& document,
                          const std::function<std::optional<Item>()>& next,
                          const std::function<OutputPiece(Item&)>& work) {
    document.Begin();
    const bool written = RunInOrder<Item, OutputPiece>(
        jobs, next, work, [&](OutputPiece& piece) { return document.Add(piece); },
        [&] {
            if (inputMayWait) {
                document.Flush();
            }
        });
    const BatchOutcome outcome = document.End();
    return {outcome.allSolved, written && outcome.written};
}

// "-" stands for standard input only as an argument: in a list it is a file
// of that name, which could otherwise read on in a list that standard input
// holds.
std::optional<std::string> ListedName(std::optional<std::string> name) {
    if (name && *name == StandardInputName) {
        return "./" + *name;
    }
    return name;
}

}  // namespace

bool IsPipeOrTerminal(std::FILE* file) {
    struct stat status;
    return file != nullptr && fstat(fileno(file), &status) == 0 && !S_ISREG(status.st_mode);
}

FileNames::FileNames(std::vector<std::string> arguments, std::FILE* list)
    : arguments_(std::move(arguments)), list_(list), listMayWait_(IsPipeOrTerminal(list)) {}

std::optional<std::string> FileNames::Next() {
    if (nextArgument_ < arguments_.size()) {
        return std::move(arguments_[nextArgument_++]);
    }
    if (!readAhead_.empty()) {
        std::string name = std::move(readAhead_.front());
        readAhead_.erase(readAhead_.begin());
        return name;
    }
    return ListedName(ReadListLine());
}

bool FileNames::MoreThanOne() {
    const std::size_t fromArguments = arguments_.size() - nextArgument_;
    while (fromArguments + readAhead_.size() < 2) {
        // Reading on could wait for a name not yet written, and the first
        // file is to be done before that; a list may hold many.
        if (listMayWait_ && list_ != nullptr) {
            return true;
        }
        std::optional<std::string> name = ListedName(ReadListLine());
        if (!name) {
            break;
        }
        readAhead_.push_back(std::move(*name));
    }
    return fromArguments + readAhead_.size() >= 2;
}

// The next name of the list: a line without its line end (a carriage return
// before it too, for a list made on another system); empty lines are skipped.
// A line longer than any path, or one holding a NUL byte (no name does), is
// no list of names: the reading stops there with an error naming the line.
std::optional<std::string> FileNames::ReadListLine() {
    if (list_ == nullptr) {
        return std::nullopt;
    }
    const auto stop = [&](std::string error) {
        error_ = std::move(error);
        list_ = nullptr;
        return std::nullopt;
    };
    std::string line;
    for (;;) {
        errno = 0;
        const int c = getc_unlocked(list_);
        if (c == EOF) {
            if (std::ferror(list_) != 0) {
                return stop(SystemErrorText(errno != 0 ? errno : EIO));
            }
            list_ = nullptr;
            if (!line.empty()) {
                ++listLine_;
            }
            break;
        }
        if (c == '\n') {
            ++listLine_;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!line.empty()) {
                break;
            }
            continue;
        }
        if (c == '\0') {
            return stop(msg::ListLineNul(listLine_ + 1));
        }
        if (line.size() > PATH_MAX) {  // one more for a carriage return
            return stop(msg::ListLineTooLong(listLine_ + 1, PATH_MAX));
        }
        line += static_cast<char>(c);
    }
    if (line.empty()) {
        return std::nullopt;
    }
    return line;
}

int AvailableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        const int count = CPU_COUNT(&cores);
        if (count > 0) {
            return count;
        }
    }
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

BatchOutcome SolveFiles(FileNames& names, const BatchSettings& settings, OutputSink& out,
                        OutputSink& err) {
    const bool blocks =
        settings.format == OutputFormat::Text || settings.format == OutputFormat::Summary;
    const bool headed = blocks && names.MoreThanOne();
    ResultsDocument document(settings, false, out, err);
    return WriteInOrder<std::string>(
        settings.jobs, names.InputMayWait(), document, [&] { return names.Next(); },
        [&](std::string& file) {
            return PieceOf(RunProjectFile(file, settings.inletConfig, settings.strict,
                                          settings.maxOutletVelocity),
                           settings, headed);
        });
}

BatchOutcome SolveTable(CulvertTable& table, const std::string& projectFolder,
                        const BatchSettings& settings, OutputSink& out, OutputSink& err) {
    BatchSettings rows = settings;
    rows.format = settings.format == OutputFormat::Json ? OutputFormat::Json : OutputFormat::Csv;
    if (!projectFolder.empty()) {
        RemoveLeftoverSaves(projectFolder);
    }
    ResultsDocument document(rows, true, out, err);
    return WriteInOrder<TableRow>(
        rows.jobs, table.InputMayWait(), document, [&] { return table.Next(); },
        [&](TableRow& row) {
            return PieceOf(RunTableRow(table.columns(), table.path(), row, projectFolder,
                                       settings.overwrite, settings.units.value_or(UnitSystem::SI)),
                           rows, false);
        });
}

}  // namespace brookpass
