// Time to solve one discharge for each flow description on a 2 m wide, 1.5 m
// high box culvert; a whole five-discharge project for each shape, by the
// engine alone and as the calculation run; the 200-point performance curve of
// each example culvert; and the batch runner's work over 1,000 project files
// in one process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/Example.h"
#include "files/ProjectFile.h"
#include "hydraulics/Engine.h"
#include "run/Calculate.h"
#include "run/PerformanceCurve.h"
#include "support/RandomProjects.h"
#include "support/TestProjects.h"

namespace {

using namespace brookpass;

void BM_SolveDischarge(benchmark::State& state) {
    const testing::RegimeCase& c = testing::RegimeCases[state.range(0)];
    const Project project = testing::RegimeProject(c);
    RunResults results;
    results.CurQ = 1;
    if (!SolveDischarge(project, results).ok || results.FlowDesc != c.flowDesc) {
        state.SkipWithError("the case no longer gives its flow description");
        return;
    }
    state.SetLabel(c.flowDesc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveDischarge(project, results));
        benchmark::DoNotOptimize(results.HWEl);
    }
}
BENCHMARK(BM_SolveDischarge)->DenseRange(0, std::size(testing::RegimeCases) - 1);

// The built-in example: five discharges on each shape.
void BM_FiveDischargeRun(benchmark::State& state) {
    const Project project = ExampleProject(static_cast<Int16>(state.range(0)));
    state.SetLabel(project.ShapeName);
    RunResults results;
    for (auto _ : state) {
        for (Int16 q = 1; q <= project.NumQ; ++q) {
            results.CurQ = q;
            benchmark::DoNotOptimize(SolveDischarge(project, results));
            RecordResults(results);
        }
    }
}
BENCHMARK(BM_FiveDischargeRun)->DenseRange(ShapeRound, ShapeUser);

// The same five discharges as the calculation run does them: validation,
// each discharge solved into a copy of the results, the copy handed over.
void BM_RunProject(benchmark::State& state) {
    Project project = ExampleProject(static_cast<Int16>(state.range(0)));
    state.SetLabel(project.ShapeName);
    RunResults results;
    ViewState view;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunProject(project, results, view));
    }
}
BENCHMARK(BM_RunProject)->DenseRange(ShapeRound, ShapeUser);

// The 200-point performance curve the desktop program draws: each shape's
// built-in example, then each project of examples/, in the order listed.
std::vector<Project> CurveProjects() {
    std::vector<Project> projects;
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        projects.push_back(ExampleProject(shape));
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(BROOKPASS_EXAMPLES)) {
        if (entry.path().extension() == ".bpf") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        Project project;
        ViewState view;
        ResetProject(project, view);
        if (ReadProjectFile(file.string(), project, view)) {
            project.ShapeName = file.filename().string();
            projects.push_back(project);
        }
    }
    return projects;
}

void BM_PerformanceCurve(benchmark::State& state) {
    const std::vector<Project> projects = CurveProjects();
    const Project& project = projects.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(project.ShapeName);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePerformanceCurve(project, CurvePoints));
    }
}
BENCHMARK(BM_PerformanceCurve)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

constexpr int BatchFiles = 1000;
constexpr std::uint64_t BatchSeed = 2;

// What brookpass-calc --json does with 1,000 random project files: read and
// run each, then make the one JSON document. The files are written to a
// temporary folder first and removed afterwards.
void BM_BatchJson(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "brookpass-bench-batch";
    std::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (int i = 1; i <= BatchFiles; ++i) {
        files.push_back((folder / ("random-" + std::to_string(i) + ".bpf")).string());
        if (!WriteProjectFile(RandomProject(BatchSeed, i), files.back())) {
            state.SkipWithError("cannot write the project files");
            return;
        }
    }
    for (auto _ : state) {
        std::vector<FileRun> runs;
        runs.reserve(files.size());
        for (const std::string& file : files) {
            runs.push_back(RunProjectFile(file));
        }
        benchmark::DoNotOptimize(ResultsJson(runs));
    }
    state.SetItemsProcessed(state.iterations() * BatchFiles);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BatchJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
