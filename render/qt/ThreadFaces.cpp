// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/ThreadFaces.h"

#include "render/qt/RasterInternals.h"

// Keeps a slot for each worker, empty until that worker fills it in forPart() and emptied by it in
// the destructor.
ThreadFaces::ThreadFaces(BandPool& pool, FaceLibrary& own)
    : m_pool(pool), m_own(own), m_workers(size_t(pool.threads() - 1))
{
    rasterinternals::makeTextBlendingTable(m_own);
}

ThreadFaces::~ThreadFaces()
{
    auto letGo = [this](int part) {
        if (part > 0)
            m_workers[size_t(part - 1)].reset();
    };
    // Runs every part: a worker left out would have its faces destroyed on the calling thread.
    m_pool.run(m_pool.threads(), letGo);
}

FaceLibrary& ThreadFaces::forPart(int part)
{
    if (part == 0)
        return m_own;
    // Part 3 uses slot 2; no two parts share one and the vector never resizes, so this takes no
    // lock.
    std::unique_ptr<FaceLibrary>& faces = m_workers[size_t(part - 1)];
    if (!faces)
        faces = std::make_unique<FaceLibrary>(FaceLibrary::Reading::OnFirstUse);
    return *faces;
}
