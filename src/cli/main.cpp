// Command-line runner: solves project files, or the culverts of a CSV table,
// on several threads and prints their results as the clipboard text, JSON or
// CSV, their summaries or their performance curves, each file as soon as it
// and every file before it is done; --example solves the built-in example
// culvert for every shape. It never reports success for output that did not
// reach its file, pipe or terminal. Every message on standard error starts
// with the program's name (ErrorMessage); a usage error ends with the line
// that points to --help (UsageMessage) and the status 2.
#include <fcntl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/BatchRun.h"
#include "cli/Example.h"
#include "cli/Help.h"
#include "cli/Output.h"
#include "cli/SizeRun.h"
#include "cli/Table.h"
#include "forms/NumberReading.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "model/Quantity.h"
#include "model/Solution.h"
#include "run/Calculate.h"

namespace {

using namespace brookpass;

constexpr int ExitSolved = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// More threads than this only share the same cores.
constexpr int MaxJobs = 1024;
// A curve needs two points. Every point of each file being solved is held
// until the file's rows are written: 100,000 take some 23 MB a file.
constexpr int MinCurvePoints = 2;
constexpr int MaxCurvePoints = 100000;

// printf into a string; the C locale is in force, so the point is ".".
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.pop_back();
    return text;
}

// "headwater 101.234 m": a quantity of discharge q as the example shows it.
std::string ExampleQuantityText(const Project& project, const RunResults& results,
                                Quantity quantity, int q) {
    const QuantityDescriptor& d = DescriptorOf(quantity);
    return Printed("%s %.3f %s", d.exampleName, QuantityValue(project, results, quantity, q),
                   d.unit);
}

// The discharge's line: the tailwater the run starts from, which comes
// first in the written order, then the flow description, then the rest of
// the quantities the example shows, in the same order.
std::string ExampleDischargeLine(const Project& project, const RunResults& results, int q) {
    std::string line = "  " + msg::ExampleDischarge(project.Discharge[q]) + ", ";
    const char* separator = "";
    for (Quantity quantity : WrittenQuantities) {
        if (DescriptorOf(quantity).exampleName == nullptr) {
            continue;
        }
        line += separator + ExampleQuantityText(project, results, quantity, q);
        if (quantity == WrittenQuantities.front()) {
            line += ": " + results[q].flowDescription() + "; ";
        } else {
            separator = ", ";
        }
    }
    return line + "\n";
}

int PrintExample(Int16 shapeCode, OutputSink& out) {
    Project project = ExampleProject(shapeCode);
    RunResults results;
    out.Write(msg::ExampleHeading(project.ShapeName, project.Rise, project.Span, project.CulvLength,
                                  project.UsInvertEl, project.DsInvertEl));
    const CommandOutcome outcome = RunProject(project, results);
    if (!outcome.ok()) {
        out.Write("  " + outcome.message + "\n\n");
        return 1;
    }
    for (int q = 1; q <= project.NumQ; ++q) {
        out.Write(ExampleDischargeLine(project, results, q));
        out.Write(Printed("    %10s %10s %10s\n", msg::ExampleStationHead, msg::ExampleDepthHead,
                          msg::ExampleVelocityHead));
        for (int i = 1; i <= results[q].profile.count; ++i) {
            out.Write(Printed("    %10.3f %10.3f %10.3f\n", results[q].profile.x[i],
                              results[q].profile.y[i], results[q].profile.v[i]));
        }
    }
    out.Write("\n");
    return 0;
}

bool PrintExamples(OutputSink& out) {
    int failures = 0;
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        failures += PrintExample(shape, out);
    }
    return failures == 0;
}

// Names and entries in a message may hold escape sequences: never raw on a
// terminal.
void Report(OutputSink& err, const std::string& text) {
    err.Write(ErrorMessage(TerminalText(text, true)));
    err.Flush();
}

int UsageError(OutputSink& err, const std::string& text, const std::string& details = {}) {
    err.Write(UsageMessage(TerminalText(text, true), details));
    err.Flush();
    return ExitUsage;
}

// The results could not be written: the cause on standard error, except for
// a reader that has gone away (a pipe into head), which ends the run quietly.
int OutputFailed(OutputSink& err, int error) {
    if (error != EPIPE) {
        Report(err, msg::CalcCannotWrite(SystemErrorText(error)));
    }
    return ExitFailed;
}

bool DescriptorOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// Standard input and standard error, when the caller closed them, are opened
// on /dev/null: no file the program opens later may take their numbers and
// receive what is meant for them.
void OpenClosedStandardDescriptors() {
    for (int fd : {STDIN_FILENO, STDERR_FILENO}) {
        if (!DescriptorOpen(fd)) {
            const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (opened >= 0 && opened != fd) {
                dup2(opened, fd);
                close(opened);
            }
        }
    }
}

// A range check whose words stay out of the option's value name, so that a
// usage error names the value as the help does ("--curve: 1 required N
// missing", not "INT:INT in [2 - 1000000]").
CLI::Validator Within(int min, int max) {
    return CLI::Range(min, max).description("");
}

// A message that did not reach standard error (a repair, a note) fails the
// run as results that did not reach standard output do.
int Finish(bool solved, bool inputRead, DescriptorSink& out, OutputSink& err) {
    if (!out.Close()) {
        return OutputFailed(err, out.error());
    }
    if (!err.Flush()) {
        return ExitFailed;
    }
    return solved && inputRead ? ExitSolved : ExitFailed;
}

// --help and --version: the text on standard output, which must reach it.
int Answer(const std::string& text, OutputSink& err) {
    DescriptorSink out(STDOUT_FILENO);
    out.Write(text);
    return Finish(true, true, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe is seen as a failed write, not as a signal that kills.
    std::signal(SIGPIPE, SIG_IGN);
    OpenClosedStandardDescriptors();
    DescriptorSink err(STDERR_FILENO);
    if (!DescriptorOpen(STDOUT_FILENO)) {
        return OutputFailed(err, EBADF);
    }

    // Called without anything to do, the program says how it is called.
    if (argc <= 1) {
        return UsageError(err, msg::CalcNoProjectFile, UsageLines());
    }
    // CLI11 reads the arguments; the help users see is HelpText (Help.cpp),
    // which the man page is checked against, so an option added here is
    // added there too. The descriptions given to CLI11 are never shown.
    CLI::App app;
    app.set_help_flag("-h,--help");
    std::vector<std::string> files;
    bool json = false;
    bool csv = false;
    bool example = false;
    bool strict = false;
    bool summary = false;
    int curvePoints = 0;
    std::string allowableText;
    int jobs = AvailableCores();
    std::string listPath, tablePath, projectFolder;
    app.add_option("files", files, "Project files to solve");
    auto* jsonFlag = app.add_flag("--json", json, "Print one JSON document for all files");
    auto* csvFlag =
        app.add_flag("--csv", csv, "Print one CSV row per discharge")->excludes(jsonFlag);
    auto* summaryFlag =
        app.add_flag("--summary", summary,
                     "Print what governs each discharge and the warnings, one block per file")
            ->excludes(jsonFlag, csvFlag);
    auto* curveOption =
        app.add_option("--curve", curvePoints,
                       "Print the headwater-discharge curve of N points of each file as CSV")
            ->type_name("N")
            ->check(Within(MinCurvePoints, MaxCurvePoints))
            ->excludes(jsonFlag, csvFlag, summaryFlag);
    auto* allowableOption =
        app.add_option("--allowable-hw", allowableText,
                       "With --curve: add the first discharge at which the headwater reaches EL "
                       "(m)")
            ->type_name("EL");
    std::string sizeCatalogue, maxVelocityText, maxHwOverDText;
    int maxBarrels = 1;
    auto* sizeOption =
        app.add_option("--size", sizeCatalogue,
                       "Size the project from the standard sizes of CATALOGUE; needs "
                       "--allowable-hw")
            ->type_name("CATALOGUE")
            ->excludes(jsonFlag, csvFlag, curveOption);
    app.add_option("--max-barrels", maxBarrels, "With --size: try 1 to N barrels")
        ->type_name("N")
        ->check(Within(1, MaxSizingBarrels))
        ->needs(sizeOption);
    auto* maxVelocityOption = app.add_option("--max-velocity", maxVelocityText,
                                             "With --size: the outlet velocity at most V (m/s)")
                                  ->type_name("V")
                                  ->needs(sizeOption);
    auto* maxHwOverDOption =
        app.add_option("--max-hw-over-d", maxHwOverDText,
                       "With --size: the headwater depth over the rise at most R")
            ->type_name("R")
            ->needs(sizeOption);
    bool noOvertopping = false;
    app.add_flag("--no-overtopping", noOvertopping,
                 "With --size: no flow over the project's road at any discharge")
        ->needs(sizeOption);
    app.add_flag("--example", example, "Solve the built-in example culvert");
    std::string unitsText;
    auto* unitsOption =
        app.add_option("--units", unitsText,
                       "Write every output, and read the table and the values given, in SI or "
                       "US customary units")
            ->type_name("SYSTEM")
            ->excludes(sizeOption);
    auto* strictFlag =
        app.add_flag("--strict", strict,
                     "Fail to read a file that had to be repaired: a number item that is not a "
                     "number, items off their lines, a cut-off last line, text after the end");
    std::string maxOutletVelocityText;
    auto* maxOutletVelocityOption =
        app.add_option("--max-outlet-velocity", maxOutletVelocityText,
                       "Warn where a discharge's outlet velocity exceeds V (m/s), in files that "
                       "store none")
            ->type_name("V")
            ->excludes(curveOption, sizeOption);
    std::string inlet;
    bool listInlets = false;
    app.add_option("--inlet", inlet,
                   "Check inlet control with this inlet configuration in files that store none")
        ->type_name("KEY");
    app.add_flag("--list-inlets", listInlets,
                 "List the inlet configurations: key, shape and description");
    app.add_option("-j,--jobs", jobs,
                   "Solve on N threads (default: the cores this process may use)")
        ->type_name("N")
        ->check(Within(1, MaxJobs));
    auto* listOption =
        app.add_option("--files-from", listPath,
                       "Also solve the project files named in LIST, one a line (- for standard "
                       "input)")
            ->type_name("LIST");
    auto* tableOption =
        app.add_option("--table", tablePath,
                       "Solve the culverts of a CSV table, one a row (- for standard input); "
                       "prints CSV, or JSON with --json")
            ->type_name("TABLE")
            ->excludes(listOption, summaryFlag, curveOption, strictFlag, maxOutletVelocityOption);
    bool overwrite = false;
    auto* writeProjectsOption =
        app.add_option("--write-projects", projectFolder,
                       "Write each row of the table as a project file into DIR; a file already "
                       "there is kept and its row fails")
            ->type_name("DIR")
            ->needs(tableOption);
    app.add_flag("--overwrite", overwrite,
                 "With --write-projects: replace the project files already in DIR")
        ->needs(writeProjectsOption);
    app.set_version_flag("-V,--version", VersionText());
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Answer(HelpText(), err);
    } catch (const CLI::CallForVersion&) {
        return Answer(VersionText(), err);
    } catch (const CLI::ParseError& e) {
        return UsageError(err, e.what());
    }
    if (listInlets) {
        DescriptorSink out(STDOUT_FILENO);
        out.Write(InletCatalogueText());
        return Finish(true, true, out, err);
    }
    if (!inlet.empty() && FindInletConfig(inlet) == nullptr) {
        return UsageError(err, msg::CalcUnknownInlet(inlet));
    }
    const bool curve = curvePoints > 0;
    if (example && (json || csv || summary || curve || strict || !files.empty() ||
                    !listPath.empty() || !tablePath.empty())) {
        return UsageError(err, msg::CalcExampleAlone);
    }
    std::optional<UnitSystem> units;
    if (unitsOption->count() > 0) {
        units = UnitSystemFromKey(unitsText);
        if (!units) {
            return UsageError(err, msg::CalcUnknownUnits(unitsText));
        }
        if (example) {
            return UsageError(err, msg::CalcExampleSIOnly);
        }
    }
    // Values given on the command line are in the units of --units.
    const UnitSystem givenUnits = units.value_or(UnitSystem::SI);
    std::optional<double> maxOutletVelocity;
    if (maxOutletVelocityOption->count() > 0) {
        maxOutletVelocity = ReadNumberText(maxOutletVelocityText);
        if (!maxOutletVelocity || !(*maxOutletVelocity > 0)) {
            return UsageError(err, msg::CalcNotAboveZero(maxOutletVelocityOption->get_name(),
                                                         maxOutletVelocityText));
        }
        maxOutletVelocity = ToSI(*maxOutletVelocity, UnitKind::Velocity, givenUnits);
    }
    std::optional<double> allowableHw;
    if (allowableOption->count() > 0) {
        allowableHw = ReadNumberText(allowableText);
        if (!allowableHw) {
            return UsageError(err, allowableText.empty()
                                       ? std::string(msg::CalcNoAllowableLevel)
                                       : msg::CalcAllowableNotANumber(allowableText));
        }
    }
    if (allowableHw && curvePoints == 0 && sizeOption->count() == 0) {
        return UsageError(err, msg::CalcAllowableAlone);
    }
    if (sizeOption->count() > 0) {
        if (!allowableHw) {
            return UsageError(err, msg::CalcSizeNeedsAllowable);
        }
        if (example || !listPath.empty() || !tablePath.empty() || files.size() != 1) {
            return UsageError(err, msg::CalcSizeOneFile);
        }
        SizeSettings sizing;
        sizing.catalogue = sizeCatalogue;
        sizing.criteria.allowableHwEl = *allowableHw;
        sizing.criteria.maxBarrels = maxBarrels;
        sizing.criteria.noOvertopping = noOvertopping;
        const std::pair<CLI::Option*, std::string*> limits[] = {
            {maxVelocityOption, &maxVelocityText}, {maxHwOverDOption, &maxHwOverDText}};
        for (const auto& [option, text] : limits) {
            if (option->count() == 0) {
                continue;
            }
            const std::optional<double> limit = ReadNumberText(*text);
            if (!limit || !(*limit > 0)) {
                return UsageError(err, msg::CalcNotAboveZero(option->get_name(), *text));
            }
            (option == maxVelocityOption ? sizing.criteria.maxVelocity
                                         : sizing.criteria.maxHwOverD) = *limit;
        }
        sizing.text = summary;
        sizing.inletConfig = inlet;
        sizing.strict = strict;
        DescriptorSink out(STDOUT_FILENO);
        const bool sized = RunSizing(files.front(), sizing, out, err);
        return Finish(sized, true, out, err);
    }
    if (!tablePath.empty() && !files.empty()) {
        return UsageError(err, msg::CalcTableNoFiles);
    }
    if (files.empty() && listPath.empty() && tablePath.empty() && !example) {
        return UsageError(err, msg::CalcNoProjectFile);
    }
    // Standard input holds one thing: a project, a list or a table.
    const long fromInput = std::count(files.begin(), files.end(), StandardInputName) +
                           (listPath == StandardInputName) + (tablePath == StandardInputName);
    if (fromInput > 1) {
        return UsageError(err, msg::CalcInputOnce);
    }

    DescriptorSink out(STDOUT_FILENO);
    BatchSettings settings;
    settings.format = json      ? OutputFormat::Json
                      : csv     ? OutputFormat::Csv
                      : summary ? OutputFormat::Summary
                      : curve   ? OutputFormat::Curve
                                : OutputFormat::Text;
    settings.jobs = jobs;
    settings.curvePoints = curvePoints;
    settings.allowableHw = allowableHw;
    settings.inletConfig = inlet;
    settings.maxOutletVelocity = maxOutletVelocity;
    settings.strict = strict;
    settings.overwrite = overwrite;
    settings.units = units;

    if (!tablePath.empty()) {
        if (!projectFolder.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(projectFolder, ec);
            if (ec) {
                Report(err, projectFolder + ": " + ec.message());
                return ExitFailed;
            }
        }
        CulvertTable table(tablePath);
        if (!table.error().empty()) {
            Report(err, tablePath + ": " + table.error());
            return ExitFailed;
        }
        for (const std::string& name : table.columns().unused()) {
            Report(err, tablePath + ": " + msg::TableColumnUnused(name));
        }
        const BatchOutcome outcome = SolveTable(table, projectFolder, settings, out, err);
        if (!outcome.written) {
            return OutputFailed(err, out.error());
        }
        if (!table.error().empty()) {
            Report(err, tablePath + ": " + table.error());
        }
        return Finish(outcome.allSolved, table.error().empty(), out, err);
    }

    if (example) {
        const bool solved = PrintExamples(out);
        return Finish(solved, true, out, err);
    }

    std::FILE* list = nullptr;
    if (listPath == StandardInputName) {
        list = stdin;
    } else if (!listPath.empty()) {
        list = std::fopen(listPath.c_str(), "r");
        if (list == nullptr) {
            Report(err, listPath + ": " + SystemErrorText(errno));
            return ExitFailed;
        }
    }
    FileNames names(std::move(files), list);
    const BatchOutcome outcome = SolveFiles(names, settings, out, err);
    if (list != nullptr && list != stdin) {
        std::fclose(list);
    }
    if (!outcome.written) {
        return OutputFailed(err, out.error());
    }
    if (!names.error().empty()) {
        Report(err, listPath + ": " + names.error());
    }
    return Finish(outcome.allSolved, names.error().empty(), out, err);
}
