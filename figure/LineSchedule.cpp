// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/LineSchedule.h"

#include "render/AtomicWait.h"

#include <algorithm>
#include <cmath>

namespace
{

bool finite(const QLineF& l)
{
    return std::isfinite(l.x1()) && std::isfinite(l.y1()) && std::isfinite(l.x2()) &&
           std::isfinite(l.y2());
}

double distanceToSegment(QPointF p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length2 = QPointF::dotProduct(d, d);
    double t = length2 > 0 ? QPointF::dotProduct(p - s.p1(), d) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = s.p1() + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

double distance(const QLineF& a, const QLineF& b)
{
    if (a.p1() != a.p2() && b.p1() != b.p2() &&
        a.intersects(b, nullptr) == QLineF::BoundedIntersection)
        return 0;
    return std::min({distanceToSegment(a.p1(), b), distanceToSegment(a.p2(), b),
                     distanceToSegment(b.p1(), a), distanceToSegment(b.p2(), a)});
}

QRectF reachOf(const LineSchedule::Stroke& s)
{
    return QRectF(s.line.p1(), s.line.p2())
        .normalized()
        .adjusted(-s.reach, -s.reach, s.reach, s.reach);
}

// Boxes that only touch meet too: a reach is "up to".
bool meet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

} // namespace

void LineSchedule::reserve(int strokes, int workers)
{
    m_strokes.reserve(size_t(strokes));
    m_workerOf.reserve(size_t(strokes));
    m_reach.reserve(size_t(strokes));
    m_after.reserve(size_t(strokes) * size_t(std::max(workers, 1)));
    if (strokes > m_capacity) {
        m_drawn = std::make_unique<std::atomic<int>[]>(size_t(strokes));
        m_capacity = strokes;
    }
}

bool LineSchedule::mayTouch(const Stroke& a, const Stroke& b)
{
    if (!finite(a.line) || !finite(b.line) || !std::isfinite(a.reach) || !std::isfinite(b.reach))
        return true;
    if (!meet(reachOf(a), reachOf(b)))
        return false;
    return distance(a.line, b.line) <= a.reach + b.reach;
}

void LineSchedule::plan(int workers, double top, double bottom)
{
    m_workers = std::max(workers, 1);
    const int count = size();
    reserve(count, m_workers);
    m_workerOf.assign(size_t(count), 0);
    m_after.assign(size_t(count) * size_t(m_workers), -1);
    const double height = std::max(bottom - top, 1.0);
    for (int i = 0; i < count; ++i) {
        const QLineF& l = m_strokes[size_t(i)].line;
        const double middle = (l.y1() + l.y2()) / 2;
        const double share = std::isfinite(middle) ? (middle - top) / height : 0;
        m_workerOf[size_t(i)] = std::clamp(int(share * m_workers), 0, m_workers - 1);
        m_drawn[size_t(i)].store(0, std::memory_order_relaxed);
    }
    m_reach.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_reach[size_t(i)] = reachOf(m_strokes[size_t(i)]);
    for (int j = 0; j < count; ++j) {
        for (int i = j - 1; i >= 0; --i) {
            const int w = m_workerOf[size_t(i)];
            int& after = m_after[size_t(j) * size_t(m_workers) + size_t(w)];
            // Each worker draws in order: the latest stroke to wait for there is enough.
            if (w == m_workerOf[size_t(j)] || after >= 0)
                continue;
            // Rectangles first: most strokes lie far apart.
            if (meet(m_reach[size_t(i)], m_reach[size_t(j)]) &&
                mayTouch(m_strokes[size_t(i)], m_strokes[size_t(j)]))
                after = i;
        }
    }
}

void LineSchedule::waitBefore(int stroke) const
{
    for (int w = 0; w < m_workers; ++w) {
        const int before = waitsFor(stroke, w);
        if (before < 0)
            continue;
        std::atomic<int>& flag = m_drawn[size_t(before)];
        while (flag.load(std::memory_order_acquire) == 0)
            waitWhileEqual(flag, 0);
    }
}

void LineSchedule::drawn(int stroke)
{
    m_drawn[size_t(stroke)].store(1, std::memory_order_release);
    wakeAllWaiting(m_drawn[size_t(stroke)]);
}
