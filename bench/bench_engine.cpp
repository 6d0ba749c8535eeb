// Time to solve one discharge for each flow description on a 2 m wide, 1.5 m
// high box culvert; a whole five-discharge project for each shape, by the
// engine alone and as the calculation run; the 200-point performance curve of
// each example culvert; the sizing of a box culvert from 60 standard sizes
// with 1 to 3 barrels at 5 discharges (900 barrel solves, the aim being
// within 100 ms on one core); and the batch runner's work over 1,000 project files
// in one process, on one thread and on two, and over the same culverts as a
// table; and the JSON and CSV writers alone on those files, with the files
// one core solves and writes in a second and the JSON writer's share of that;
// and the project file of the random culverts in SI and in US customary
// units, written and read again.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/DischargeSummary.h"
#include "analysis/PerformanceCurve.h"
#include "analysis/Sizing.h"
#include "cli/Batch.h"
#include "cli/BatchRun.h"
#include "cli/Example.h"
#include "cli/Table.h"
#include "files/ProjectFile.h"
#include "hydraulics/Engine.h"
#include "run/Calculate.h"
#include "support/RandomProjects.h"
#include "support/TableRows.h"
#include "support/TestProjects.h"

namespace {

using namespace brookpass;

void BM_SolveDischarge(benchmark::State& state) {
    const testing::RegimeCase& c = testing::RegimeCases[state.range(0)];
    const Project project = testing::RegimeProject(c);
    const DischargeSolution first = SolveBarrel(project, project.Discharge[1], project.TWHeadEl[1]);
    if (!first.ok() || first.flowDescription() != c.flowDesc) {
        state.SkipWithError("the case no longer gives its flow description");
        return;
    }
    state.SetLabel(c.flowDesc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveBarrel(project, project.Discharge[1], project.TWHeadEl[1]));
    }
}
BENCHMARK(BM_SolveDischarge)->DenseRange(0, std::size(testing::RegimeCases) - 1);

// The built-in example: five discharges on each shape.
void BM_FiveDischargeRun(benchmark::State& state) {
    const Project project = ExampleProject(static_cast<Int16>(state.range(0)));
    state.SetLabel(project.ShapeName);
    RunResults results;
    for (auto _ : state) {
        for (int q = 1; q <= project.NumQ; ++q) {
            results[q] = SolveBarrel(project, project.Discharge[q], project.TWHeadEl[q]);
        }
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_FiveDischargeRun)->DenseRange(ShapeRound, ShapeUser);

// The same five discharges as the calculation run does them: validation,
// each discharge solved into a copy of the results, the copy handed over.
void BM_RunProject(benchmark::State& state) {
    Project project = ExampleProject(static_cast<Int16>(state.range(0)));
    state.SetLabel(project.ShapeName);
    RunResults results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunProject(project, results));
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
        ResetProject(project);
        if (ReadProjectFile(file.string(), project)) {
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

// The box culvert under the road with five discharges and its calculated
// tailwater, sized from the first 60 box sections of 300 mm steps (spans
// 0.9 to 3.6 m, rises 0.6 m up to the span) with 1 to 3 barrels: within
// 100 ms on one core. With the road able to be overtopped (range 1) each
// discharge is balanced between the barrels and the road: within 1 s.
void BM_Sizing(benchmark::State& state) {
    Project project = testing::BoxProject();
    project.NumQ = 5;
    project.Discharge = {0, 2, 3, 4.5, 6, 7};
    const bool road = state.range(0) == 1;
    if (road) {
        project.Road.Overtopping = true;
        project.Road.TopWidth = 12;
        project.Road.Crest = {{0, 102.4}, {30, 101.9}, {60, 102.4}};
    }
    state.SetLabel(road ? "under a road that can be overtopped" : "without a road");
    std::vector<CatalogueSize> sizes;
    for (int span = 3; span <= 12; ++span) {
        for (int rise = 2; rise <= span && sizes.size() < 60; ++rise) {
            CatalogueSize size;
            size.shapeCode = ShapeBox;
            size.rise = 0.3 * rise;
            size.span = 0.3 * span;
            size.label = std::to_string(300 * span) + " x " + std::to_string(300 * rise) + " mm";
            sizes.push_back(size);
        }
    }
    SizingCriteria criteria;
    criteria.allowableHwEl = 102.3;
    criteria.maxBarrels = 3;
    const SizingResult first = SizeCulvert(project, sizes, criteria);
    if (first.candidates.size() != 180 || !first.recommended) {
        state.SkipWithError("the sizing no longer tries 180 candidates and recommends one");
        return;
    }
    if (road && std::none_of(first.candidates.begin(), first.candidates.end(),
                             [](const SizingCandidate& c) { return c.roadQ > 0; })) {
        state.SkipWithError("no candidate sends water over the road any more");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SizeCulvert(project, sizes, criteria));
    }
}
BENCHMARK(BM_Sizing)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

constexpr int BatchFiles = 1000;
constexpr std::uint64_t BatchSeed = 2;

// The seeded batch of 1,000 random culverts, as project files and as one
// culvert table, in a temporary folder for the whole run.
class BatchFolder {
  public:
    BatchFolder() {
        // A folder of its own (mkdtemp), so that two benchmarks run at once
        // never write, read or remove each other's files.
        std::string name =
            (std::filesystem::temp_directory_path() / "brookpass-bench-batch-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            ok_ = false;
            return;
        }
        folder_ = name;
        std::string table = CulvertTableHeader();
        for (int i = 1; i <= BatchFiles; ++i) {
            const Project project = RandomProject(BatchSeed, i);
            files_.push_back((folder_ / ("random-" + std::to_string(i) + ".bpf")).string());
            ok_ = WriteProjectFile(project, files_.back()) && ok_;
            table += CulvertTableRow(project);
        }
        std::ofstream(TablePath(), std::ios::binary) << table;
    }
    ~BatchFolder() {
        std::error_code ignored;
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    bool ok() const { return ok_; }
    const std::vector<std::string>& files() const { return files_; }
    std::string TablePath() const { return (folder_ / "culverts.csv").string(); }

  private:
    std::filesystem::path folder_;
    std::vector<std::string> files_;
    bool ok_ = true;
};

// The output goes where a user's would: through the runner's buffered sink
// to a descriptor, here /dev/null, so the figures hold no growing string.
class NullOutput {
  public:
    NullOutput() : fd_(open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
    ~NullOutput() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    NullOutput(const NullOutput&) = delete;
    NullOutput& operator=(const NullOutput&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Processor time, s, of the whole process (every thread) or of the calling
// thread alone: on a machine shared with other work, wall time says little.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The seeded batch's project files, read, solved and written as the settings
// say, once per iteration. files_per_cpu_s counts the processor time of every
// thread: with two threads against one, how much of the second core's time
// goes to the files rather than to the threads' sharing.
void SolveBatchFiles(benchmark::State& state, const BatchSettings& settings) {
    BatchFolder batch;
    if (!batch.ok()) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    NullOutput devNull;
    const double cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        FileNames names(batch.files(), nullptr);
        DescriptorSink out(devNull.fd());
        StringSink err;
        benchmark::DoNotOptimize(SolveFiles(names, settings, out, err));
    }
    const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    state.SetItemsProcessed(state.iterations() * BatchFiles);
    state.counters["files_per_cpu_s"] = static_cast<double>(state.iterations() * BatchFiles) / cpu;
}

// What brookpass-calc -j N --json does with the 1,000 files, without the
// process around it: read and run each, and write the JSON document.
void BM_BatchJson(benchmark::State& state) {
    BatchSettings settings;
    settings.format = OutputFormat::Json;
    settings.jobs = static_cast<int>(state.range(0));
    SolveBatchFiles(state, settings);
}
BENCHMARK(BM_BatchJson)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same culverts as the rows of one table, with CSV output; against the
// files with CSV output on one thread.
void BM_TableCsv(benchmark::State& state) {
    BatchFolder batch;
    if (!batch.ok()) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    BatchSettings settings;
    settings.format = OutputFormat::Csv;
    NullOutput devNull;
    for (auto _ : state) {
        CulvertTable table(batch.TablePath());
        DescriptorSink out(devNull.fd());
        StringSink err;
        benchmark::DoNotOptimize(SolveTable(table, "", settings, out, err));
    }
    state.SetItemsProcessed(state.iterations() * BatchFiles);
}
BENCHMARK(BM_TableCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilesCsv(benchmark::State& state) {
    BatchSettings settings;
    settings.format = OutputFormat::Csv;
    SolveBatchFiles(state, settings);
}
BENCHMARK(BM_FilesCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

// The writers alone: the seeded batch's files read, solved and summarised
// once, then each file's JSON entry or CSV rows written, once per iteration.
// Against BM_BatchJson/threads:1 and BM_FilesCsv (the same files read,
// solved, summarised and written), the writer's share of a file's time.
// For instructions rather than time, run BM_BatchJson/threads:1 with
// --benchmark_min_time=0.001 under valgrind --tool=callgrind, and read
// SolveFiles's inclusive count against JsonEntry's less SummarizeRun's
// (callgrind_annotate --inclusive=yes).
struct SolvedFile {
    FileRun run;
    std::vector<DischargeSummary> summary;
};

std::size_t WrittenSize(const std::string& text) {
    return text.size();
}

// The CSV rows, and each row's extra fields beside them.
std::size_t WrittenSize(const ExtendedRows& rows) {
    return rows.rows.size() + rows.extra.size();
}

template <class Text, Text (*Write)(const FileRun&, const std::vector<DischargeSummary>&)>
void WriteSolvedFiles(benchmark::State& state) {
    BatchFolder batch;
    if (!batch.ok()) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    std::vector<SolvedFile> solved;
    for (const std::string& file : batch.files()) {
        FileRun run = RunProjectFile(file);
        if (!run.ok()) {
            state.SkipWithError(("a random project did not solve: " + run.error).c_str());
            return;
        }
        std::vector<DischargeSummary> summary = SummarizeRun(run.project, run.results);
        solved.push_back({std::move(run), std::move(summary)});
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const SolvedFile& file : solved) {
            const Text text = Write(file.run, file.summary);
            bytes += WrittenSize(text);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchFiles);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The writers as the command line calls them on an SI project.
std::string SiJsonEntry(const FileRun& run, const std::vector<DischargeSummary>& summary) {
    return JsonEntry(run, summary);
}

ExtendedRows SiCsvRows(const FileRun& run, const std::vector<DischargeSummary>& summary) {
    return CsvRows(run, summary);
}

// The files one after another on one thread, as brookpass-calc -j 1 --json
// takes them, the processor time of each step apart: files_per_core_s, what
// one core reads, solves, summarises and writes in a second, and
// writer_share, the part of that time spent writing the JSON entries.
void BM_JsonWriterShare(benchmark::State& state) {
    BatchFolder batch;
    if (!batch.ok()) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    double solving = 0;
    double writing = 0;
    for (auto _ : state) {
        for (const std::string& file : batch.files()) {
            const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const FileRun run = RunProjectFile(file);
            if (!run.ok()) {
                state.SkipWithError(("a random project did not solve: " + run.error).c_str());
                return;
            }
            const std::vector<DischargeSummary> summary =
                SummarizeRun(run.project, run.results, *run.barrel);
            const double solved = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const std::string text = JsonEntry(run, summary);
            benchmark::DoNotOptimize(text.data());
            const double written = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            solving += solved - start;
            writing += written - solved;
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchFiles);
    state.counters["files_per_core_s"] =
        static_cast<double>(state.iterations() * BatchFiles) / (solving + writing);
    state.counters["writer_share"] = writing / (solving + writing);
}
BENCHMARK(BM_JsonWriterShare)->Unit(benchmark::kMillisecond);

void BM_WriteJson(benchmark::State& state) {
    WriteSolvedFiles<std::string, SiJsonEntry>(state);
}
BENCHMARK(BM_WriteJson)->Unit(benchmark::kMillisecond);

void BM_WriteCsv(benchmark::State& state) {
    WriteSolvedFiles<ExtendedRows, SiCsvRows>(state);
}
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond);

// The project file of 1,000 random culverts, written and read: in SI, and
// in US customary units, where each number is the shortest decimal in feet
// that converts exactly to its SI double and is read by that exact product
// (a US file is read twice: first for its units line).
std::vector<Project> RandomProjectsIn(UnitSystem units) {
    constexpr std::uint64_t Seed = 20261214;
    std::vector<Project> projects;
    for (int i = 0; i < BatchFiles; ++i) {
        projects.push_back(RandomProject(Seed, static_cast<std::uint64_t>(i)));
        projects.back().Units = units;
    }
    return projects;
}

UnitSystem UnitsArg(const benchmark::State& state) {
    return state.range(0) == 0 ? UnitSystem::SI : UnitSystem::US;
}

void BM_ProjectFileWrite(benchmark::State& state) {
    const std::vector<Project> projects = RandomProjectsIn(UnitsArg(state));
    for (auto _ : state) {
        for (const Project& project : projects) {
            const std::string text = ProjectFileText(project);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchFiles);
}
BENCHMARK(BM_ProjectFileWrite)->ArgName("us")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_ProjectFileRead(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const Project& project : RandomProjectsIn(UnitsArg(state))) {
        texts.push_back(ProjectFileText(project));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            Project project;
            const bool read = ReadProjectText(text, project);
            benchmark::DoNotOptimize(read);
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchFiles);
}
BENCHMARK(BM_ProjectFileRead)->ArgName("us")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
