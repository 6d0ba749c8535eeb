// Command-line runner: solves project files in one process and prints their
// results as the clipboard text, JSON or CSV, their summaries or their
// performance curves; with no file it solves the built-in example culvert
// for every shape.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Example.h"
#include "forms/NumberReading.h"
#include "run/Calculate.h"

namespace {

using namespace brookpass;

constexpr int ExitSolved = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// A curve needs two points; a million already takes some seconds a file.
constexpr int MinCurvePoints = 2;
constexpr int MaxCurvePoints = 1000000;

int PrintExample(Int16 shapeCode) {
    Project project = ExampleProject(shapeCode);
    RunResults results;
    ViewState view;
    std::printf("%s culvert: rise %.3f m, span %.3f m, length %.3f m, invert %.3f to %.3f m\n",
                project.ShapeName.c_str(), project.Rise, project.Span, project.CulvLength,
                project.UsInvertEl, project.DsInvertEl);
    const CommandOutcome outcome = RunProject(project, results, view);
    if (!outcome.ok()) {
        std::printf("  %s\n\n", outcome.message.c_str());
        return 1;
    }
    for (int q = 1; q <= project.NumQ; ++q) {
        std::printf(
            "  Q %.3f cms, TW %.3f m: %s; headwater %.3f m, freeboard %.3f m, "
            "head loss %.3f m, yn %.3f m, yc %.3f m\n",
            project.Discharge[q], project.TWHeadEl[q], results.ResFlowDesc[q].c_str(),
            results.ResHWEl[q], results.ResFreeboard[q], results.ResHeadLoss[q],
            results.ResNormDepth[q], results.ResCritDepth[q]);
        std::printf("    %10s %10s %10s\n", "x (m)", "depth (m)", "V (m/s)");
        for (int i = 1; i <= static_cast<int>(results.ResProfCount[q]); ++i) {
            std::printf("    %10.3f %10.3f %10.3f\n", results.ProfX[i], results.ResProfY[i][q],
                        results.ResProfV[i][q]);
        }
    }
    std::printf("\n");
    return 0;
}

int PrintExamples() {
    int failures = 0;
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        failures += PrintExample(shape);
    }
    return failures == 0 ? ExitSolved : ExitFailed;
}

// A message on one terminal line per line of the message box.
std::string TerminalText(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

void ReportFailure(const FileRun& run) {
    std::cerr << run.file << ": " << TerminalText(run.error) << "\n";
}

// One block of text for each solved file, headed by its name when there are
// several; failures go to the error stream in their place.
template <typename Block>
void PrintBlocks(const std::vector<FileRun>& runs, Block block) {
    for (const FileRun& run : runs) {
        if (!run.ok()) {
            std::cout.flush();
            ReportFailure(run);
            continue;
        }
        if (runs.size() > 1) {
            std::cout << "==> " << run.file << " <==\n";
        }
        std::cout << block(run);
    }
}

// The curve of each solved file; a capacity the curve does not give is
// explained on the error stream.
void PrintCurves(const std::vector<FileRun>& runs, int points, std::optional<double> allowableHw) {
    std::cout << CurveCsvHeader(allowableHw.has_value());
    for (const FileRun& run : runs) {
        if (!run.ok()) {
            std::cout.flush();
            ReportFailure(run);
            continue;
        }
        const CurveRows rows = CurveCsvRows(run, points, allowableHw);
        std::cout << rows.csv;
        if (!rows.note.empty()) {
            std::cout.flush();
            std::cerr << run.file << ": " << rows.note << "\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Solves culvert project files and prints their results.\n"
        "Without a file, solves the built-in example culvert for every shape."};
    std::vector<std::string> files;
    bool json = false;
    bool csv = false;
    bool example = false;
    bool summary = false;
    int curvePoints = 0;
    std::string allowableText;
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
            ->check(CLI::Range(MinCurvePoints, MaxCurvePoints))
            ->excludes(jsonFlag, csvFlag, summaryFlag);
    app.add_option("--allowable-hw", allowableText,
                   "With --curve: add the first discharge at which the headwater reaches EL (m)")
        ->type_name("EL")
        ->needs(curveOption);
    app.add_flag("--example", example, "Solve the built-in example culvert");
    app.set_version_flag("--version", std::string("brookpass-calc ") + BROOKPASS_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? ExitSolved : ExitUsage;
    }
    const bool curve = curvePoints > 0;
    if (example && (json || csv || summary || curve || !files.empty())) {
        std::cerr << "--example takes no project files and prints no table\n";
        return ExitUsage;
    }
    std::optional<double> allowableHw;
    if (!allowableText.empty()) {
        allowableHw = ReadNumberText(allowableText);
        if (!allowableHw) {
            std::cerr << "--allowable-hw: " << allowableText << " is not a number\n";
            return ExitUsage;
        }
    }
    if (files.empty() && (json || csv || summary || curve)) {
        std::cerr << "No project file given\n";
        return ExitUsage;
    }
    if (files.empty()) {
        return PrintExamples();
    }

    std::vector<FileRun> runs;
    runs.reserve(files.size());
    for (const std::string& file : files) {
        runs.push_back(RunProjectFile(file));
    }
    const bool allSolved =
        std::all_of(runs.begin(), runs.end(), [](const FileRun& run) { return run.ok(); });
    if (json) {
        std::cout << ResultsJson(runs);
    } else if (csv) {
        std::cout << ResultsCsv(runs);
        std::cout.flush();
        for (const FileRun& run : runs) {
            if (!run.ok()) {
                ReportFailure(run);
            }
        }
    } else if (summary) {
        PrintBlocks(runs, SummaryText);
    } else if (curve) {
        PrintCurves(runs, curvePoints, allowableHw);
    } else {
        PrintBlocks(runs, ResultsText);
    }
    return allSolved ? ExitSolved : ExitFailed;
}
