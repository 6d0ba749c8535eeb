// The balance found with a floor under the culvert's headwater, passing the
// steps of the scan that the floor proves lie above the balance, is the full
// scan's balance to the last bit, with fewer solves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/CrossingBalance.h"
#include "analysis/GoverningHeadwater.h"
#include "analysis/PerformanceCurve.h"
#include "hydraulics/Engine.h"
#include "support/FootRoads.h"
#include "support/RandomProjects.h"

namespace brookpass {
namespace {

using testing::Cfs;
using testing::Foot;
using testing::LevelRoad;

void ExpectSameBalance(const CrossingBalance& lazy, const CrossingBalance& full) {
    ASSERT_EQ(lazy.ok, full.ok) << full.message << " / " << lazy.message;
    EXPECT_EQ(lazy.message, full.message);
    EXPECT_EQ(lazy.culvertQ, full.culvertQ);
    EXPECT_EQ(lazy.hwEl, full.hwEl);
    EXPECT_EQ(lazy.road.q, full.road.q);
    EXPECT_EQ(lazy.lowerBalance, full.lowerBalance);
}

// Stub culverts (ft and cfs inside): a smooth rating, and one whose
// headwater drops where its regime changes, so that two balances exist.
struct StubCase {
    const char* name;
    double (*hwFt)(double qCfs);
};
const StubCase StubCases[] = {
    {"smooth", [](double q) { return 2 + 0.0004 * q * q; }},
    {"two balances", [](double q) { return q < 150 ? 6.0 + q / 100 : 5.0 + (q - 150) / 50; }},
};

TEST(LazyBalanceTest, AnyFloorUnderTheStubGivesTheFullScansBalance) {
    for (const StubCase& stub : StubCases) {
        for (const double q : {150.0, 300.0, 900.0}) {
            int fullSolves = 0;
            const CulvertRating full = [&](double qc) {
                ++fullSolves;
                return CulvertHeadwater{true, stub.hwFt(qc / Cfs) * Foot, ""};
            };
            const CrossingBalance reference =
                BalanceCrossing(q * Cfs, LevelRoad(6.0 * Foot), 0, 0, full);
            // From the headwater itself to one far below it.
            for (const double drop : {0.0, 0.2, 1.0, 50.0}) {
                SCOPED_TRACE(std::string(stub.name) + " at " + std::to_string(q) + " cfs, floor " +
                             std::to_string(drop) + " ft under");
                int lazySolves = 0;
                const CulvertRating rating = [&](double qc) {
                    ++lazySolves;
                    return CulvertHeadwater{true, stub.hwFt(qc / Cfs) * Foot, ""};
                };
                BalanceScan scan;
                scan.floor = [&](double qc) { return (stub.hwFt(qc / Cfs) - drop) * Foot; };
                const CrossingBalance lazy =
                    BalanceCrossing(q * Cfs, LevelRoad(6.0 * Foot), 0, 0, rating, scan);
                ExpectSameBalance(lazy, reference);
                EXPECT_LE(lazySolves, fullSolves);
            }
        }
    }
}

TEST(LazyBalanceTest, AnExactFloorSparesMostSolves) {
    int solves = 0;
    const CulvertRating rating = [&](double qc) {
        ++solves;
        return CulvertHeadwater{true, StubCases[0].hwFt(qc / Cfs) * Foot, ""};
    };
    BalanceScan scan;
    scan.floor = [](double qc) { return StubCases[0].hwFt(qc / Cfs) * Foot; };
    scan.lowerBalance = false;
    const CrossingBalance balance =
        BalanceCrossing(300 * Cfs, LevelRoad(6.0 * Foot), 0, 0, rating, scan);
    ASSERT_TRUE(balance.ok);
    EXPECT_NEAR(balance.culvertQ / Cfs, 105.73, 0.005);
    // The top, the step below the balance and the bisection's 30 or so; the
    // full scan solves the 129 steps above the balance as well.
    EXPECT_LT(solves, 40);
}

// A road over a random barrel: a sag with its low point between the barrel's
// soffit and some rises above it, a random surface and top width.
Roadway RandomRoad(const Project& p, std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    Roadway road;
    road.Overtopping = true;
    road.Surface = static_cast<RoadSurface>(random() % 3);
    road.UserCd = 1.0 + unit(random);
    road.TopWidth = 2 + 20 * unit(random);
    const double low = p.UsInvertEl + p.Rise * (0.8 + 2 * unit(random));
    const double length = 5 + 100 * unit(random);
    const double sag = 0.05 + 2 * unit(random);
    road.Crest = {{0, low + sag}, {length / 2, low}, {length, low + sag}};
    if (random() % 3 == 0) {
        road.Crest = {{0, low}, {length, low}};
    }
    return road;
}

TEST(LazyBalanceTest, RandomCrossingsBalanceAsTheFullScanDoes) {
    std::mt19937_64 random(24);
    int overtopped = 0, fullSolves = 0, lazySolves = 0;
    for (std::uint64_t i = 0; i < 150; ++i) {
        const Project p = RandomProject(2426, i);
        const int barrels = 1 + static_cast<int>(random() % 4);
        const Roadway road = RandomRoad(p, random);
        double largest = 0;
        for (int k = 1; k <= p.NumQ; ++k) {
            largest = std::max(largest, p.Discharge[k]);
        }
        const double q =
            largest * barrels * (0.5 + 4 * std::uniform_real_distribution<>(0, 1)(random));
        const std::optional<double> tw = CurveTailwater(p, q);
        if (!tw || !(q > 0)) {
            continue;
        }
        SCOPED_TRACE("project " + std::to_string(i) + ", " + std::to_string(barrels) +
                     " barrels, q " + std::to_string(q));
        int* counter = &fullSolves;
        const CulvertRating rating = [&](double qc) {
            ++*counter;
            const DischargeSolution s = SolveBarrel(p, qc / barrels, *tw);
            if (!s.ok()) {
                return CulvertHeadwater{false, 0, s.failure};
            }
            return CulvertHeadwater{true, GoverningHeadwaterAt(p, qc / barrels, s.hwEl).hwEl, ""};
        };
        const double still = std::max(*tw, p.UsInvertEl);
        const CrossingBalance full = BalanceCrossing(q, road, *tw, still, rating);
        counter = &lazySolves;
        BalanceScan scan;
        scan.floor = [&](double qc) {
            return GoverningHeadwaterAt(p, qc / barrels, -HUGE_VAL).hwEl;
        };
        const CrossingBalance lazy = BalanceCrossing(q, road, *tw, still, rating, scan);
        if (!full.ok) {
            // A step the barrel cannot be solved at stops the full scan; the
            // lazy one may pass it when it lies above the balance.
            if (lazy.ok) {
                EXPECT_NEAR(lazy.culvertQ + lazy.road.q, q, 1e-6 * q);
            }
            continue;
        }
        ExpectSameBalance(lazy, full);
        overtopped += full.road.q > 0;
    }
    // The cases reach the road often enough to mean something, and the floor
    // spares solves on the whole.
    EXPECT_GT(overtopped, 40);
    EXPECT_LT(lazySolves, fullSolves);
    std::printf("%d overtopped; %d solves by the full scan, %d lazily\n", overtopped, fullSolves,
                lazySolves);
}

}  // namespace
}  // namespace brookpass
