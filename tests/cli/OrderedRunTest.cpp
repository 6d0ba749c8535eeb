// Work done on several threads and handed on in the order it was taken.
#include "cli/OrderedRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace brookpass {
namespace {

constexpr int Items = 2000;

// Items 0, 1, 2, ... whose work takes longer for some than for others, so
// that later items often finish first.
struct CountingRun {
    explicit CountingRun(int threads) : window(PiecesAheadPerThread * threads) {}

    std::optional<int> Next() {
        if (taken == Items) {
            return std::nullopt;
        }
        const int item = taken++;
        mostAhead = std::max(mostAhead.load(), taken - emitted.load());
        return item;
    }
    static int Work(int& item) {
        if (item % 7 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return item * 3;
    }

    std::size_t window;
    std::atomic<int> taken = 0;
    std::atomic<int> emitted = 0;
    std::atomic<int> mostAhead = 0;
    std::atomic<int> waits = 0;
};

TEST(OrderedRunTest, PiecesComeInTheOrderOfTheirItems) {
    for (int threads : {1, 2, 8}) {
        SCOPED_TRACE(threads);
        CountingRun run(threads);
        std::vector<int> pieces;
        const bool all = RunInOrder<int, int>(
            threads, [&] { return run.Next(); }, CountingRun::Work,
            [&](int& piece) {
                pieces.push_back(piece);
                ++run.emitted;
                return true;
            },
            [&] { ++run.waits; });
        EXPECT_TRUE(all);
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(Items));
        for (int i = 0; i < Items; ++i) {
            ASSERT_EQ(pieces[i], 3 * i);
        }
        // However many items, only a few pieces wait to be handed on.
        EXPECT_LE(static_cast<std::size_t>(run.mostAhead), std::max<std::size_t>(run.window, 1));
        EXPECT_GT(run.waits, 0);
    }
}

TEST(OrderedRunTest, ARefusedPieceStopsTheRun) {
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        CountingRun run(threads);
        std::vector<int> pieces;
        const bool all = RunInOrder<int, int>(
            threads, [&] { return run.Next(); }, CountingRun::Work,
            [&](int& piece) {
                pieces.push_back(piece);
                return pieces.size() < 10;
            },
            [] {});
        EXPECT_FALSE(all);
        EXPECT_EQ(pieces.size(), 10u);
        EXPECT_EQ(pieces.back(), 27);
        EXPECT_LE(static_cast<std::size_t>(run.taken), 10 + run.window);
    }
}

}  // namespace
}  // namespace brookpass
