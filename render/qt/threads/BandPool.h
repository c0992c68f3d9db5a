// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// A few threads, started once with the window, that paint the parts of one picture at a time.
// run() gives part 0 to the calling thread and one part to each of as many workers as it
// needs, and returns when every part is painted: the user-interface thread waits, so nothing
// else runs meanwhile, and no event is ever handled on a worker. A frame allocates nothing and
// takes no lock: a counter of its own wakes each worker that has a part, and only those (a
// round waits for its slowest thread to wake, and on a loaded machine one in fifteen takes
// milliseconds); another counter tells the caller they are done (std::barrier took ten times
// as long here to wake fifteen threads).
class BandPool
{
public:
    // `threads` counts the calling thread: 1 starts none and paints in place, and asks Qt's
    // raster engine to fill in place too (rasterinternals::keepQtPoolOut()).
    explicit BandPool(int threads);
    // As many as the machine gives this process (its affinity included), unless the
    // environment's BRIVANE_THREADS says how many (a benchmark's switch).
    BandPool();
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int threads() const { return int(m_workers.size()) + 1; }

    // Calls part(i) for each i below `parts` (at most threads()), each on its own thread: part
    // 0 on the calling one, part i on the same worker in every run, so that what a part keeps
    // of its own (its faces) stays on one thread.
    template <typename Part> void run(int parts, Part& part)
    {
        runJob(
            parts, [](void* context, int i) { (*static_cast<Part*>(context))(i); }, &part);
    }

private:
    using Job = void (*)(void* context, int part);
    void runJob(int parts, Job job, void* context);
    void work(int part);

    // Written before a worker's round moves on, read by it after it sees it move; none is
    // written again before every worker woken has told it is done.
    Job m_job = nullptr;
    void* m_context = nullptr;
    bool m_stopping = false;
    // Each worker's own round, on a cache line of its own, so that waking one disturbs no other.
    struct alignas(64) Round {
        std::atomic<std::uint32_t> count{0};
    };
    std::unique_ptr<Round[]> m_rounds;
    std::atomic<int> m_busy{0};         // workers not yet done with this round
    std::vector<std::thread> m_workers; // joined by the destructor
};
