// Time to solve one discharge for each flow description, and a whole
// five-discharge project, on a 2 m wide, 1.5 m high box culvert.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "cli/Example.h"
#include "hydraulics/Engine.h"

namespace {

using namespace brookpass;

struct BenchCase {
    const char* desc;
    double length, usInvert, q, tw, ke;
};

// One culvert for each flow description the engine can give.
constexpr BenchCase Cases[] = {
    {"Full Flow", 40, 10.04, 3, 12, 0.5},
    {"Normal", 400, 10.4, 3, 10.9841, 0.5},
    {"M1 - Normal", 3000, 13, 3, 11.2, 0.5},
    {"M1", 40, 10.04, 3, 11.2, 0.5},
    {"M2 - Full", 2000, 10.2, 3, 9, 0.5},
    {"M2 - Normal", 1000, 11, 3, 9, 0.5},
    {"M2", 40, 10.04, 3, 9.5, 0.5},
    {"Full - M1 - Normal", 2000, 12, 3, 11.6, 0.5},
    {"Full - M1", 1000, 11, 3, 11.6, 0.5},
    {"S2 - Normal", 40, 10.2, 3, 9.5, 0.5},
    {"S2", 10, 10.5, 3, 9, 0.5},
    {"S1", 40, 10.2, 3, 11.0, 0.5},
    {"Full - S1", 40, 10.2, 3, 11.6, 0.5},
    {"S1 - Jump - S2", 100, 10.5, 3, 10.8, 0.5},
    {"S2 Inlet Control", 40, 12, 9.5, 9, 0.9},
};

Project BoxProject(const BenchCase& c) {
    Project p = ExampleProject(ShapeBox);
    p.CulvLength = c.length;
    p.UsInvertEl = c.usInvert;
    p.DsInvertEl = 10;
    p.EntLossCoeff = c.ke;
    p.NumQ = 1;
    p.Discharge[1] = c.q;
    p.TWHeadEl[1] = c.tw;
    return p;
}

void BM_SolveDischarge(benchmark::State& state) {
    const BenchCase& c = Cases[state.range(0)];
    const Project project = BoxProject(c);
    RunResults results;
    results.CurQ = 1;
    CulvertEngine engine(project, results);
    if (!engine.SolveDischarge().ok || results.FlowDesc != c.desc) {
        state.SkipWithError("the case no longer gives its flow description");
        return;
    }
    state.SetLabel(c.desc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.SolveDischarge());
        benchmark::DoNotOptimize(results.HWEl);
    }
}
BENCHMARK(BM_SolveDischarge)->DenseRange(0, std::size(Cases) - 1);

// The built-in example: five discharges on each shape.
void BM_FiveDischargeRun(benchmark::State& state) {
    const Project project = ExampleProject(static_cast<Int16>(state.range(0)));
    state.SetLabel(project.ShapeName);
    RunResults results;
    for (auto _ : state) {
        CulvertEngine engine(project, results);
        for (Int16 q = 1; q <= project.NumQ; ++q) {
            results.CurQ = q;
            benchmark::DoNotOptimize(engine.SolveDischarge());
            RecordResults(results);
        }
    }
}
BENCHMARK(BM_FiveDischargeRun)->DenseRange(ShapeRound, ShapeUser);

}  // namespace

BENCHMARK_MAIN();
