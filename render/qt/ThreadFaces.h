// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/BandPool.h"
#include "render/qt/FaceLibrary.h"

#include <memory>
#include <vector>

// The faces each thread of a pool draws text with. Qt's fonts belong to the thread that made
// them (a font's images of its glyphs are kept without a lock), so every worker makes its own
// library over the same embedded faces, on its own thread, the first time it draws text, and
// lets it go there; the calling thread, part 0, draws with the window's own.
class ThreadFaces
{
public:
    ThreadFaces(BandPool& pool, FaceLibrary& own);
    // Lets each worker's faces go on that worker, through the pool, which must outlive this.
    ~ThreadFaces();
    ThreadFaces(const ThreadFaces&) = delete;
    ThreadFaces& operator=(const ThreadFaces&) = delete;

    BandPool& pool() { return m_pool; }
    // On the thread that paints `part` in a run of the pool: that thread's faces.
    FaceLibrary& forPart(int part);

private:
    BandPool& m_pool;
    FaceLibrary& m_own;
    std::vector<std::unique_ptr<FaceLibrary>> m_workers; // part 1 first; each its thread's
};
