// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/PathChoice.h"

#include <algorithm>

namespace
{

// Frames of a way counted before it may be chosen: the first, which warms caches, and one.
constexpr int kWarm = 2;
// How much a new frame moves a way's time: a few frames tell, one slow frame does not.
constexpr double kWeight = 0.25;

} // namespace

PathChoice::PathChoice(int ways, int retry)
    : m_ways(std::clamp(ways, 1, kMostWays)), m_retry(std::max(retry, 2))
{
}

void PathChoice::restart()
{
    for (Way& way : m_way)
        way = Way{};
}

int PathChoice::next()
{
    ++m_frame;
    // Each way first, in order: the first is the likeliest to be the quickest.
    for (int i = 0; i < m_ways; ++i) {
        if (m_way[size_t(i)].frames < kWarm)
            return i;
    }
    if (m_frame % std::uint64_t(m_retry) == 0) {
        int stalest = 0;
        for (int i = 1; i < m_ways; ++i) {
            if (m_way[size_t(i)].lastTried < m_way[size_t(stalest)].lastTried)
                stalest = i;
        }
        return stalest;
    }
    int quickest = 0;
    for (int i = 1; i < m_ways; ++i) {
        if (m_way[size_t(i)].ms < m_way[size_t(quickest)].ms)
            quickest = i;
    }
    return quickest;
}

void PathChoice::took(int way, double ms)
{
    if (way < 0 || way >= m_ways || !(ms >= 0))
        return;
    Way& w = m_way[size_t(way)];
    w.lastTried = m_frame;
    ++w.frames;
    if (w.frames == 1)
        return; // caches warming
    w.ms = w.frames == 2 ? ms : w.ms + kWeight * (ms - w.ms);
}
