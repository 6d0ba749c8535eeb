// Command-line runner: solves project files in one process and prints their
// results as the clipboard text, JSON or CSV; with no file it solves the
// built-in example culvert for every shape.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Example.h"
#include "run/Calculate.h"

namespace {

using namespace brookpass;

constexpr int ExitSolved = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Solves culvert project files and prints their results.\n"
        "Without a file, solves the built-in example culvert for every shape."};
    std::vector<std::string> files;
    bool json = false;
    bool csv = false;
    bool example = false;
    app.add_option("files", files, "Project files to solve");
    auto* jsonFlag = app.add_flag("--json", json, "Print one JSON document for all files");
    app.add_flag("--csv", csv, "Print one CSV row per discharge")->excludes(jsonFlag);
    app.add_flag("--example", example, "Solve the built-in example culvert");
    app.set_version_flag("--version", std::string("brookpass-calc ") + BROOKPASS_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? ExitSolved : ExitUsage;
    }
    if (example && (json || csv || !files.empty())) {
        std::cerr << "--example takes no project files and prints no table\n";
        return ExitUsage;
    }
    if (files.empty() && (json || csv)) {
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
    } else {
        for (const FileRun& run : runs) {
            if (!run.ok()) {
                std::cout.flush();
                ReportFailure(run);
                continue;
            }
            if (runs.size() > 1) {
                std::cout << "==> " << run.file << " <==\n";
            }
            std::cout << ResultsText(run);
        }
    }
    return allSolved ? ExitSolved : ExitFailed;
}
