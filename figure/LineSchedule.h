// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>

#include <atomic>
#include <memory>
#include <vector>

// Which of a frame's strokes (sides and discs, in the order they are drawn) several threads
// may draw at once into the one picture: a stroke waits only for the earlier strokes of other
// threads that may touch a pixel it touches, so every pixel still sees its strokes in order,
// and no two threads ever write one pixel together. Each thread draws its own strokes in
// order. A frame allocates nothing once reserve() has sized it.
class LineSchedule
{
public:
    // A stroke may touch pixels up to `reach` from its segment (a disc: a segment of no length).
    struct Stroke {
        QLineF line;
        double reach = 0;
    };

    void reserve(int strokes, int workers);
    void clear() { m_strokes.clear(); }
    void add(const QLineF& line, double reach) { m_strokes.push_back({line, reach}); }
    int size() const { return int(m_strokes.size()); }
    const Stroke& stroke(int i) const { return m_strokes[size_t(i)]; }

    // Shares the strokes among `workers` threads by where they lie from `top` to `bottom`, and
    // finds what each must wait for. Before the threads start.
    void plan(int workers, double top, double bottom);
    int workers() const { return m_workers; }
    int workerOf(int stroke) const { return m_workerOf[size_t(stroke)]; }
    // The latest earlier stroke of `worker` that `stroke` must wait for; -1 if none.
    int waitsFor(int stroke, int worker) const
    {
        return m_after[size_t(stroke) * size_t(m_workers) + size_t(worker)];
    }

    // On the thread that draws `stroke`: returns once everything it waits for is drawn.
    void waitBefore(int stroke) const;
    void drawn(int stroke);

    // Whether two strokes may touch a common pixel; a stroke that is not finite may touch any.
    static bool mayTouch(const Stroke& a, const Stroke& b);

private:
    std::vector<Stroke> m_strokes;
    std::vector<int> m_workerOf;
    std::vector<QRectF> m_reach;
    std::vector<int> m_after; // per stroke, per worker
    int m_workers = 1;
    std::unique_ptr<std::atomic<int>[]> m_drawn;
    int m_capacity = 0;
};
