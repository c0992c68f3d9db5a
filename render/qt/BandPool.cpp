// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/BandPool.h"

#include "render/AtomicWait.h"

#include <QThread>

#include <algorithm>

BandPool::BandPool() : BandPool(QThread::idealThreadCount()) {}

BandPool::BandPool(int threads)
{
    m_workers.reserve(size_t(std::max(threads - 1, 0)));
    for (int part = 1; part < threads; ++part)
        m_workers.emplace_back([this, part] { work(part); });
}

BandPool::~BandPool()
{
    m_stopping = true;
    m_round.fetch_add(1, std::memory_order_release);
    wakeAllWaiting(m_round);
    m_workers.clear(); // joins them
}

void BandPool::runJob(int parts, Job job, void* context)
{
    parts = std::clamp(parts, 0, threads());
    if (m_workers.empty() || parts <= 1) {
        if (parts == 1)
            job(context, 0);
        return;
    }
    m_job = job;
    m_context = context;
    m_parts = parts;
    // Every worker takes part in every round, with a part or without, so none is still
    // reading this round's job when the next is set.
    m_busy.store(int(m_workers.size()), std::memory_order_relaxed);
    m_round.fetch_add(1, std::memory_order_release);
    wakeAllWaiting(m_round);
    job(context, 0);
    for (int busy = m_busy.load(std::memory_order_acquire); busy != 0;
         busy = m_busy.load(std::memory_order_acquire))
        waitWhileEqual(m_busy, busy);
}

void BandPool::work(int part)
{
    std::uint32_t seen = 0;
    for (;;) {
        waitWhileEqual(m_round, seen);
        seen = m_round.load(std::memory_order_acquire);
        if (m_stopping)
            return;
        if (part < m_parts)
            m_job(m_context, part);
        if (m_busy.fetch_sub(1, std::memory_order_acq_rel) == 1)
            wakeOneWaiting(m_busy);
    }
}
