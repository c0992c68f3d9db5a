// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

// A few threads, started once with the window, that paint the parts of one picture at a time.
// run() gives part 0 to the calling thread and one part to each worker, and returns when
// every part is painted: the user-interface thread waits, so nothing else runs meanwhile, and
// no event is ever handled on a worker. A frame allocates nothing and takes no lock: one
// counter wakes the workers, another tells the caller they are done (std::barrier took ten
// times as long here to wake fifteen threads).
class BandPool
{
public:
    // `threads` counts the calling thread: 1 starts none and paints in place.
    explicit BandPool(int threads);
    // As many as the machine gives this process (its affinity included).
    BandPool();
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int threads() const { return int(m_workers.size()) + 1; }

    // Calls part(i) for each i below `parts` (at most threads()), each on its own thread.
    template <typename Part> void run(int parts, Part& part)
    {
        runJob(
            parts, [](void* context, int i) { (*static_cast<Part*>(context))(i); }, &part);
    }

private:
    using Job = void (*)(void* context, int part);
    void runJob(int parts, Job job, void* context);
    void work(int part);

    // Written before m_round moves on, read by the workers after they see it move.
    Job m_job = nullptr;
    void* m_context = nullptr;
    int m_parts = 0;
    bool m_stopping = false;
    std::atomic<std::uint32_t> m_round{0};
    std::atomic<int> m_busy{0}; // workers not yet done with this round
    std::vector<std::jthread> m_workers;
};
