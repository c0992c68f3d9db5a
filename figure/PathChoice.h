// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Which of a few ways of painting the same pixels is the quickest on this machine, now: on
// free cores threads win, on a loaded or small machine one thread may. Each way is tried in
// turn, then the quickest so far is kept, and every so often the one least lately tried is
// tried again, since the machine's load changes. Times are those of whole frames.
class PathChoice
{
public:
    static constexpr int kMostWays = 4;
    // Every `retry`th frame tries again the way least lately tried.
    explicit PathChoice(int ways, int retry = 24);

    // The way to paint the next frame with.
    int next();
    // How long a frame took, painted the way next() gave.
    void took(int way, double ms);
    // The frames to come are not like the ones measured (the view has another size): start
    // again, the first frame of each way left out, as it warms caches.
    void restart();

    int ways() const { return m_ways; }

private:
    struct Way {
        double ms = 0;  // smoothed
        int frames = 0; // measured since restart(), the first left out
        std::uint64_t lastTried = 0;
    };
    int m_ways;
    int m_retry;
    std::uint64_t m_frame = 0;
    std::array<Way, kMostWays> m_way{};
};
