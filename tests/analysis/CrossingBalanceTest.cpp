#include "analysis/CrossingBalance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Messages.h"
#include "support/FootRoads.h"

namespace brookpass {
namespace {

using testing::Cfs;
using testing::Foot;
using testing::LevelRoad;

// A stub culvert: HW = 2 + 0.0004 Qc^2 (ft, cfs).
CulvertHeadwater StubCulvert(double culvertQ) {
    const double qCfs = culvertQ / Cfs;
    return {true, (2 + 0.0004 * qCfs * qCfs) * Foot, ""};
}

TEST(CrossingBalanceTest, BalancesAStubCulvertAgainstALevelCrest) {
    // Worked by hand: Qc + 600 (2 + 0.0004 Qc^2 - 6)^1.5 = 300 cfs at
    // Qc = 105.73 cfs, HW = 6.4715 ft, the road carrying 194.27 cfs.
    const CrossingBalance balance =
        BalanceCrossing(300 * Cfs, LevelRoad(6.0 * Foot), 0, 2 * Foot, StubCulvert);
    ASSERT_TRUE(balance.ok) << balance.message;
    EXPECT_NEAR(balance.culvertQ / Cfs, 105.73, 0.005);
    EXPECT_NEAR(balance.hwEl / Foot, 6.4715, 0.00005);
    EXPECT_NEAR(balance.road.q / Cfs, 194.27, 0.005);
    EXPECT_NEAR(balance.culvertQ + balance.road.q, 300 * Cfs, 1e-8 * 300 * Cfs);
    EXPECT_DOUBLE_EQ(balance.road.length, 200 * Foot);
    EXPECT_FALSE(balance.lowerBalance);
}

TEST(CrossingBalanceTest, TheCulvertCarriesEverythingBelowTheCrest) {
    int calls = 0;
    const auto culvert = [&](double qc) {
        ++calls;
        return StubCulvert(qc);
    };
    const CrossingBalance balance = BalanceCrossing(50 * Cfs, LevelRoad(6.0 * Foot), 0, 0, culvert);
    ASSERT_TRUE(balance.ok);
    EXPECT_EQ(balance.culvertQ, 50 * Cfs);
    EXPECT_EQ(balance.road.q, 0);
    EXPECT_EQ(balance.hwEl, StubCulvert(50 * Cfs).hwEl);
    EXPECT_EQ(calls, 1);
}

TEST(CrossingBalanceTest, ARoadDrownedByTheTailwaterHasNoBalance) {
    // The tailwater stands 1 ft over the crest: the pool standing still at it
    // already passes more than Q over the road.
    const double twEl = 7.0 * Foot;
    const auto culvert = [&](double qc) {
        const double qCfs = qc / Cfs;
        return CulvertHeadwater{true, twEl + 0.0004 * qCfs * qCfs * Foot, ""};
    };
    const CrossingBalance balance =
        BalanceCrossing(100 * Cfs, LevelRoad(6.0 * Foot), twEl, twEl, culvert);
    EXPECT_FALSE(balance.ok);
    EXPECT_EQ(balance.message, msg::FailRoadDrowned);
}

TEST(CrossingBalanceTest, TakesTheHighestOfSeveralBalancesAndSaysSo) {
    // A culvert whose headwater drops where its regime changes: two culvert
    // discharges balance the road, the larger one with the higher headwater.
    const auto culvert = [](double qc) {
        const double qCfs = qc / Cfs;
        const double hwFt = qCfs < 150 ? 6.0 + qCfs / 100 : 5.0 + (qCfs - 150) / 50;
        return CulvertHeadwater{true, hwFt * Foot, ""};
    };
    const CrossingBalance balance =
        BalanceCrossing(300 * Cfs, LevelRoad(6.0 * Foot), 0, 0, culvert);
    ASSERT_TRUE(balance.ok);
    EXPECT_GT(balance.culvertQ / Cfs, 150);
    EXPECT_NEAR(balance.culvertQ + balance.road.q, 300 * Cfs, 1e-6);
    EXPECT_TRUE(balance.lowerBalance);
}

TEST(CrossingBalanceTest, ACulvertThatCannotBeSolvedFailsTheDischarge) {
    const auto culvert = [](double qc) {
        if (qc < 250 * Cfs)
            return CulvertHeadwater{false, 0, "the headwater is not a finite number"};
        return StubCulvert(qc);
    };
    const CrossingBalance balance =
        BalanceCrossing(300 * Cfs, LevelRoad(6.0 * Foot), 0, 0, culvert);
    EXPECT_FALSE(balance.ok);
    EXPECT_EQ(balance.message, "the headwater is not a finite number");
}

}  // namespace
}  // namespace brookpass
