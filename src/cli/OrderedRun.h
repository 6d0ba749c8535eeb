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
// thread busy while a slow piece holds up the ones after it, few enough that
// memory stays flat however many items there are.
constexpr std::size_t PiecesAheadPerThread = 4;

// Takes items from `next` (always one call at a time, in order) until it has
// none, makes a piece of each with `work` on `threads` threads, and gives the
// pieces to `emit` in the order of their items, one call at a time. When
// `emit` returns false nothing more is taken or emitted; returns whether
// every piece was emitted. `beforeWait` runs, in turn with `emit`, whenever
// the pieces done are handed on and the next one is not done yet (with one
// thread, before each `next`).
//
// The calling thread is one of the `threads`: there is no writer thread of
// its own. Whichever thread finishes the piece next in order hands it on
// together with the finished pieces after it, while the others go on
// solving, so on N cores N threads compete for them and a piece handed on
// costs no wake-up of another thread.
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
    bool emitting = false;   // a thread is handing pieces on
    int waitingForSlot = 0;
    std::mutex state;  // guards the fields above
    std::condition_variable slotFreed;
    // `next` may wait for its input (a list on standard input): it runs under
    // a lock of its own, so finished pieces are stored and emitted meanwhile.
    std::mutex source;

    const auto ready = [&] { return !stopped && slots[emitted % window].has_value(); };
    // Hands on the pieces that are ready, in order; called and returning with
    // `lock` held, by one thread at a time.
    const auto emitReady = [&](std::unique_lock<std::mutex>& lock) {
        emitting = true;
        bool waitPrepared = false;
        for (;;) {
            if (ready()) {
                std::optional<Piece> piece = std::move(slots[emitted % window]);
                slots[emitted % window].reset();
                lock.unlock();
                const bool accepted = emit(*piece);
                lock.lock();
                ++emitted;
                stopped = stopped || !accepted;
                if (waitingForSlot > 0) {
                    slotFreed.notify_all();
                }
                waitPrepared = false;
                continue;
            }
            if (stopped || waitPrepared || (exhausted && emitted == taken)) {
                break;
            }
            // A piece finished meanwhile is left for this thread, which looks
            // again before it gives the task up.
            lock.unlock();
            beforeWait();
            lock.lock();
            waitPrepared = true;
        }
        emitting = false;
    };

    const auto worker = [&] {
        for (;;) {
            std::optional<Item> item;
            std::uint64_t index = 0;
            {
                std::lock_guard<std::mutex> sourceLock(source);
                {
                    std::unique_lock<std::mutex> lock(state);
                    ++waitingForSlot;
                    slotFreed.wait(
                        lock, [&] { return stopped || exhausted || taken < emitted + window; });
                    --waitingForSlot;
                    if (stopped || exhausted) {
                        return;
                    }
                }
                item = next();
                std::lock_guard<std::mutex> lock(state);
                if (!item) {
                    exhausted = true;
                    slotFreed.notify_all();
                    return;
                }
                index = taken++;
            }
            Piece piece = work(*item);
            std::unique_lock<std::mutex> lock(state);
            slots[index % window] = std::move(piece);
            if (!emitting && ready()) {
                emitReady(lock);
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& thread : pool) {
        thread.join();
    }
    return !stopped;
}

}  // namespace brookpass
