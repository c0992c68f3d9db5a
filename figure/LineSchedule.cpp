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

// Projects p onto the segment and clamps to its ends: for (0, 0)-(10, 0) and p = (13, 4), t is
// 1.3, cut to 1, and the distance is 5. A segment of no length keeps t at 0, which avoids a
// division by zero.
double distanceToSegment(QPointF p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length2 = QPointF::dotProduct(d, d);
    double t = length2 > 0 ? QPointF::dotProduct(p - s.p1(), d) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = s.p1() + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Segments that do not cross are closest at an end of one of them, so four end distances suffice.
// Crossing needs its own test: (0, 5)-(10, 5) and (5, 0)-(5, 10) meet, yet each end is 5 away from
// the other segment.
double distance(const QLineF& a, const QLineF& b)
{
    if (a.p1() != a.p2() && b.p1() != b.p2() &&
        a.intersects(b, nullptr) == QLineF::BoundedIntersection)
        return 0;
    return std::min({distanceToSegment(a.p1(), b), distanceToSegment(a.p2(), b),
                     distanceToSegment(b.p1(), a), distanceToSegment(b.p2(), a)});
}

// Normalising comes first, since a line drawn leftwards or upwards would give a negative size.
// From (10, 0) to (0, 0) with reach 2, the box runs from (-2, -2) to (12, 2).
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

// Within a frame a state only moves forward: take() sets kTaken, drawn() sets kDrawn, and only
// plan() goes back to kToDraw.
enum State { kToDraw = 0, kTaken = 1, kDrawn = 2 };

} // namespace

void LineSchedule::reserve(int strokes)
{
    m_strokes.reserve(size_t(strokes));
    m_reach.reserve(size_t(strokes));
    m_beforeStart.reserve(size_t(strokes) + 1);
    m_before.reserve(size_t(strokes) * 8); // a side meets a few others at each end
    m_bandsUnder.reserve(size_t(strokes));
    // Growing replaces the array and loses its states, so plan() calls reserve() before it sets
    // them.
    if (strokes > m_capacity) {
        m_state = std::make_unique<std::atomic<int>[]>(size_t(strokes));
        m_capacity = strokes;
    }
}

bool LineSchedule::mayTouch(const Stroke& a, const Stroke& b)
{
    if (!finite(a.line) || !finite(b.line) || !std::isfinite(a.reach) || !std::isfinite(b.reach))
        return true;
    if (!meet(reachOf(a), reachOf(b)))
        return false;
    // The boxes are only a cheap first test; slanted strokes can have overlapping boxes and still
    // lie too far apart.
    return distance(a.line, b.line) <= a.reach + b.reach;
}

void LineSchedule::plan(std::span<const int> bandEdges, double rowScale, double rowOffset)
{
    const int count = size();
    reserve(count);
    m_reach.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        m_reach[size_t(i)] = reachOf(m_strokes[size_t(i)]);
        // Relaxed stores are enough because no drawing thread runs yet; starting the threads must
        // publish them.
        m_state[size_t(i)].store(kToDraw, std::memory_order_relaxed);
    }
    // Every earlier stroke in reach, not only the latest: any thread may draw any stroke.
    m_beforeStart.clear();
    m_before.clear();
    for (int j = 0; j < count; ++j) {
        m_beforeStart.push_back(int(m_before.size()));
        for (int i = 0; i < j; ++i) {
            // mayTouch() alone: a box of no number meets nothing, yet its stroke may touch all.
            if (mayTouch(m_strokes[size_t(i)], m_strokes[size_t(j)]))
                m_before.push_back(i);
        }
    }
    // The extra end mark lets before() subtract neighbours for the last stroke too. Starts 0, 0,
    // 1, 3 over the entries 0, 0, 1 mean that stroke 2 waits for strokes 0 and 1.
    m_beforeStart.push_back(int(m_before.size()));

    m_bands = std::max(int(bandEdges.size()) - 1, 0);
    if (m_bands > m_bandCapacity) {
        m_bandPainted = std::make_unique<std::atomic<int>[]>(size_t(m_bands));
        m_bandCapacity = m_bands;
    }
    for (int b = 0; b < m_bands; ++b)
        m_bandPainted[size_t(b)].store(0, std::memory_order_relaxed);
    // The band a row lies in; rows above the first or past the last belong to those.
    const auto bandOf = [&](double row) {
        // Clamping before the conversion to int keeps huge rows in range. With edges 0, 10, 20,
        // row 9.9 falls in band 0, row 10 in band 1, and row 35 is cut to 19, also band 1.
        const double inside = std::clamp(std::floor(row), double(bandEdges.front()),
                                         double(bandEdges[size_t(m_bands)] - 1));
        const auto after =
            std::upper_bound(bandEdges.begin(), bandEdges.begin() + m_bands, int(inside));
        return int(after - bandEdges.begin()) - 1;
    };
    m_bandsUnder.clear();
    for (int i = 0; i < count; ++i) {
        if (m_bands == 0) {
            // First above last makes the band loop in free() run zero times.
            m_bandsUnder.emplace_back(0, -1);
            continue;
        }
        const QRectF& reach = m_reach[size_t(i)];
        const double top = reach.top() * rowScale + rowOffset;
        const double bottom = reach.bottom() * rowScale + rowOffset;
        if (!std::isfinite(top) || !std::isfinite(bottom)) {
            // A reach that is not finite has no usable rows, so the stroke waits for every band.
            m_bandsUnder.emplace_back(0, m_bands - 1);
            continue;
        }
        // A negative rowScale swaps top and bottom, hence the min and max.
        m_bandsUnder.emplace_back(bandOf(std::min(top, bottom)), bandOf(std::max(top, bottom)));
    }
    m_firstUntaken.store(0, std::memory_order_relaxed);
}

std::span<const int> LineSchedule::before(int stroke) const
{
    return std::span(m_before).subspan(
        size_t(m_beforeStart[size_t(stroke)]),
        size_t(m_beforeStart[size_t(stroke) + 1] - m_beforeStart[size_t(stroke)]));
}

std::pair<int, int> LineSchedule::bandsUnder(int stroke) const
{
    return m_bandsUnder[size_t(stroke)];
}

// Once true it stays true for the frame, as bands and states only move forward, so take() can test
// it before claiming the stroke. The acquire loads pair with the release stores in drawn() and
// bandPainted(), making the pixels written beneath visible to this thread.
bool LineSchedule::free(int stroke) const
{
    const auto [first, last] = m_bandsUnder[size_t(stroke)];
    for (int b = first; b <= last; ++b) {
        if (m_bandPainted[size_t(b)].load(std::memory_order_acquire) == 0)
            return false;
    }
    for (int i : before(stroke)) {
        if (m_state[size_t(i)].load(std::memory_order_acquire) != kDrawn)
            return false;
    }
    return true;
}

// The earliest undrawn stroke waits only for its bands, so strokes cannot block each other in a
// circle. Each stroke taken must be reported through drawn(), and each band through bandPainted(),
// or waiting threads may never go on.
int LineSchedule::take()
{
    const int count = size();
    for (;;) {
        // Read before looking, so that whatever is drawn meanwhile ends the wait below.
        const std::uint32_t progress = m_progress.load(std::memory_order_acquire);
        bool left = false;
        for (int i = m_firstUntaken.load(std::memory_order_relaxed); i < count; ++i) {
            if (m_state[size_t(i)].load(std::memory_order_relaxed) != kToDraw)
                continue;
            if (!left) {
                left = true;
                int seen = m_firstUntaken.load(std::memory_order_relaxed);
                // Raises the shared start of the search to i, and never lowers it if another
                // thread has already moved it further.
                while (seen < i &&
                       !m_firstUntaken.compare_exchange_weak(seen, i, std::memory_order_relaxed))
                    ;
            }
            int expected = kToDraw;
            // Of several threads that find the stroke free, one wins the exchange; the others go
            // on to later strokes.
            if (free(i) && m_state[size_t(i)].compare_exchange_strong(expected, kTaken,
                                                                      std::memory_order_acq_rel))
                return i;
        }
        // Every stroke is taken, but other threads may still be drawing theirs.
        if (!left)
            return -1;
        // What it waits for is most often being drawn now, for microseconds: a short spin
        // saves sleeping and being woken, which costs far more on a loaded machine.
        constexpr int kSpins = 4000;
        for (int spin = 0; spin < kSpins && m_progress.load(std::memory_order_acquire) == progress;
             ++spin)
            ;
        waitWhileEqual(m_progress, progress);
    }
}

void LineSchedule::drawn(int stroke)
{
    m_state[size_t(stroke)].store(kDrawn, std::memory_order_release);
    // Moved after the state is stored, so a thread that sees the new count also sees the stroke as
    // drawn.
    m_progress.fetch_add(1, std::memory_order_acq_rel);
    wakeAllWaiting(m_progress);
}

void LineSchedule::bandPainted(int band)
{
    if (band < 0 || band >= m_bands)
        return;
    m_bandPainted[size_t(band)].store(1, std::memory_order_release);
    m_progress.fetch_add(1, std::memory_order_acq_rel);
    wakeAllWaiting(m_progress);
}
