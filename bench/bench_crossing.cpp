// A crossing: twin 2.4 m by 1.5 m boxes under a paved road with a sag, five
// discharges that all overtop it, the tailwater by normal flow in the
// channel. The balance of the five discharges as the run solves them (the
// aim being within 20 ms on one core), the same by the full scan from the
// top for comparison, and the 200-point performance curve the desktop
// program draws (the aim being within 0.5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "analysis/Crossing.h"
#include "analysis/CrossingBalance.h"
#include "analysis/PerformanceCurve.h"
#include "hydraulics/Engine.h"
#include "support/TestProjects.h"

namespace {

using namespace brookpass;

Project TwinBoxesUnderARoad() {
    Project p = testing::BoxProject();
    p.Barrels = 2;
    p.NumQ = 5;
    p.Discharge = {0, 25, 30, 35, 40, 50};
    p.Road.Overtopping = true;
    p.Road.Surface = RoadSurface::Paved;
    p.Road.TopWidth = 10;
    p.Road.Crest = {{0, 103.5}, {40, 103.0}, {80, 103.5}};
    return p;
}

// The tailwaters of the five discharges, or none where one has none or a
// discharge stays off the road.
std::optional<std::vector<double>> Tailwaters(const Project& p) {
    std::vector<double> tailwaters;
    for (int q = 1; q <= p.NumQ; ++q) {
        const std::optional<double> tw = CurveTailwater(p, p.Discharge[q]);
        if (!tw || !(SolveCrossing(p, p.Discharge[q], *tw).road.q > 0)) {
            return std::nullopt;
        }
        tailwaters.push_back(*tw);
    }
    return tailwaters;
}

// The five discharges in each iteration, each handed to `solve` with the
// project and its tailwater.
template <class Solve>
void FiveDischarges(benchmark::State& state, Solve solve) {
    const Project p = TwinBoxesUnderARoad();
    const std::optional<std::vector<double>> tw = Tailwaters(p);
    if (!tw) {
        state.SkipWithError("a discharge of the crossing no longer overtops the road");
        return;
    }
    for (auto _ : state) {
        for (int q = 1; q <= p.NumQ; ++q) {
            solve(p, p.Discharge[q], (*tw)[q - 1]);
        }
    }
}

void BM_CrossingFiveDischarges(benchmark::State& state) {
    FiveDischarges(state, [](const Project& p, double q, double twEl) {
        benchmark::DoNotOptimize(SolveCrossing(p, q, twEl));
    });
}
BENCHMARK(BM_CrossingFiveDischarges)->Unit(benchmark::kMillisecond);

// Every step of the scan solved: the balance that defines the answer.
void BM_CrossingFiveDischargesFullScan(benchmark::State& state) {
    FiveDischarges(state, [](const Project& p, double q, double twEl) {
        const CulvertRating rating = [&](double culvertQ) {
            const double share = culvertQ / p.Barrels;
            const DischargeSolution s = SolveBarrel(p, share, twEl);
            return CulvertHeadwater{s.ok(), GoverningHeadwaterAt(p, share, s.hwEl).hwEl, ""};
        };
        benchmark::DoNotOptimize(
            BalanceCrossing(q, p.Road, twEl, std::max(twEl, p.UsInvertEl), rating));
    });
}
BENCHMARK(BM_CrossingFiveDischargesFullScan)->Unit(benchmark::kMillisecond);

void BM_CrossingCurve(benchmark::State& state) {
    const Project p = TwinBoxesUnderARoad();
    if (!Tailwaters(p)) {
        state.SkipWithError("a discharge of the crossing no longer overtops the road");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePerformanceCurve(p, CurvePoints));
    }
}
BENCHMARK(BM_CrossingCurve)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
