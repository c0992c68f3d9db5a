// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/threads/BandPool.h"

#include "render/AtomicWait.h"
#include "render/qt/threads/RasterInternals.h"

#include <QThread>

#include <algorithm>

namespace
{

// As many as the machine gives this process (its affinity included), or BRIVANE_THREADS, which
// the benchmarks set to measure the program on one thread beside the same program on several.
int threadsToStart()
{
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("BRIVANE_THREADS", &given);
    return given && asked >= 1 ? std::min(asked, 64) : QThread::idealThreadCount();
}

} // namespace

BandPool::BandPool() : BandPool(threadsToStart()) {}

BandPool::BandPool(int threads)
    : m_rounds(std::make_unique<Round[]>(size_t(std::max(threads - 1, 0))))
{
    // One thread paints in one pass: Qt's fills too, wherever Qt lets them.
    if (threads <= 1)
        rasterinternals::keepQtPoolOut();
    m_workers.reserve(size_t(std::max(threads - 1, 0)));
    for (int part = 1; part < threads; ++part)
        m_workers.emplace_back([this, part] { work(part); });
}

BandPool::~BandPool()
{
    m_stopping = true;
    for (size_t i = 0; i < m_workers.size(); ++i) {
        m_rounds[i].count.fetch_add(1, std::memory_order_release);
        wakeOneWaiting(m_rounds[i].count);
    }
    // std::thread rather than std::jthread, which emscripten's C++ library lacks.
    for (std::thread& worker : m_workers)
        worker.join();
}

void BandPool::runJob(int parts, Job job, void* context)
{
    parts = std::clamp(parts, 0, threads());
    if (parts <= 1) {
        if (parts == 1)
            job(context, 0);
        return;
    }
    m_job = job;
    m_context = context;
    m_busy.store(parts - 1, std::memory_order_relaxed);
    for (int part = 1; part < parts; ++part) {
        Round& round = m_rounds[size_t(part - 1)];
        round.count.fetch_add(1, std::memory_order_release);
        wakeOneWaiting(round.count);
    }
    job(context, 0);
    for (int busy = m_busy.load(std::memory_order_acquire); busy != 0;
         busy = m_busy.load(std::memory_order_acquire))
        waitWhileEqual(m_busy, busy);
}

void BandPool::work(int part)
{
    std::atomic<std::uint32_t>& round = m_rounds[size_t(part - 1)].count;
    std::uint32_t seen = 0;
    for (;;) {
        waitWhileEqual(round, seen);
        seen = round.load(std::memory_order_acquire);
        if (m_stopping)
            return;
        m_job(m_context, part);
        if (m_busy.fetch_sub(1, std::memory_order_acq_rel) == 1)
            wakeOneWaiting(m_busy);
    }
}
