// Work done on several threads and handed on in the order it was taken: the
// batch runner solves files side by side and still prints them in argument
// order, byte for byte what one thread prints.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brookpass {

// Pieces finished but not yet handed on, per thread: enough to keep every
// thread busy while the writer waits for a slow one, few enough that memory
// stays flat however many items there are.
constexpr std::size_t PiecesAheadPerThread = 4;

// Takes items from `next` (always one call at a time, in order) until it has
// none, makes a piece of each with `work` on `threads` threads, and gives the
// pieces to `emit` on the calling thread in the order of their items. When
// `emit` returns false nothing more is taken or emitted; returns whether
// every piece was emitted. `beforeWait` runs on the calling thread whenever
// it is about to wait for the next piece (with one thread, before `next`).
// With one thread everything runs on the caller's.
template <class Item, class Piece>
bool RunInOrder(int threads, const std::function<std::optional<Item>()>& next,
                const std::function<Piece(Item&)>& work, const std::function<bool(Piece&)>& emit,
                const std::function<void()>& beforeWait) {
    if (threads <= 1) {
        for (;;) {
            beforeWait();
            std::optional<Item> item = next();
            if (!item) {
                break;
            }
            Piece piece = work(*item);
            if (!emit(piece)) {
                return false;
            }
        }
        return true;
    }

    const std::size_t window = PiecesAheadPerThread * static_cast<std::size_t>(threads);
    std::vector<std::optional<Piece>> slots(window);  // piece k in slot k % window
    std::uint64_t taken = 0;                          // items taken from `next`
    std::uint64_t emitted = 0;
    bool exhausted = false;  // `next` has no more
    bool stopped = false;    // `emit` refused a piece
    std::mutex state;        // guards the fields above
    std::condition_variable slotFreed, pieceDone;
    // `next` may wait for its input (a list on standard input): it runs under
    // a lock of its own, so finished pieces are stored and emitted meanwhile.
    std::mutex source;

    auto worker = [&] {
        for (;;) {
            std::optional<Item> item;
            std::uint64_t index = 0;
            {
                std::lock_guard<std::mutex> sourceLock(source);
                {
                    std::unique_lock<std::mutex> lock(state);
                    slotFreed.wait(
                        lock, [&] { return stopped || exhausted || taken < emitted + window; });
                    if (stopped || exhausted) {
                        return;
                    }
                }
                item = next();
                std::lock_guard<std::mutex> lock(state);
                if (!item) {
                    exhausted = true;
                    pieceDone.notify_all();
                    slotFreed.notify_all();
                    return;
                }
                index = taken++;
            }
            Piece piece = work(*item);
            std::lock_guard<std::mutex> lock(state);
            slots[index % window] = std::move(piece);
            if (index == emitted) {
                pieceDone.notify_all();
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }

    for (;;) {
        std::optional<Piece> piece;
        {
            std::unique_lock<std::mutex> lock(state);
            if (!slots[emitted % window]) {
                lock.unlock();
                beforeWait();
                lock.lock();
            }
            pieceDone.wait(lock, [&] {
                return slots[emitted % window].has_value() || (exhausted && emitted == taken);
            });
            if (!slots[emitted % window]) {
                break;
            }
            piece = std::move(slots[emitted % window]);
            slots[emitted % window].reset();
        }
        const bool accepted = emit(*piece);
        std::lock_guard<std::mutex> lock(state);
        ++emitted;
        if (!accepted) {
            stopped = true;
        }
        slotFreed.notify_all();
        if (stopped) {
            break;
        }
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    return !stopped;
}

}  // namespace brookpass
