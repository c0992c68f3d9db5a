// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Which of a frame's strokes (sides and discs, in the order they are drawn) several threads
// may draw at once into the one picture, over bands of rows that other threads paint at the
// same time: a stroke waits only for the earlier strokes that may touch a pixel it touches,
// and for the bands under it, so every pixel still sees its fills, then its strokes, in order,
// and no two threads ever write one pixel together. Any thread takes the earliest stroke that
// is free to be drawn, so none holds back strokes that could go while it waits for one. A frame
// allocates nothing once frames as crowded have been planned.
class LineSchedule
{
public:
    // A stroke may touch pixels up to `reach` from its segment (a disc: a segment of no length).
    struct Stroke {
        QLineF line;
        double reach = 0;
    };

    void reserve(int strokes);
    void clear() { m_strokes.clear(); }
    void add(const QLineF& line, double reach) { m_strokes.push_back({line, reach}); }
    int size() const { return int(m_strokes.size()); }
    const Stroke& stroke(int i) const { return m_strokes[size_t(i)]; }

    // Finds what each stroke must wait for: the earlier strokes that may touch it, and the
    // bands of rows under it, `bandEdges` giving each band's first row, then the last one's
    // end, and a stroke's rows being its reach's y times `rowScale` plus `rowOffset`. No bands:
    // only the strokes. Before the threads start.
    void plan(std::span<const int> bandEdges = {}, double rowScale = 1, double rowOffset = 0);
    // The earlier strokes `stroke` waits for, from plan() on.
    std::span<const int> before(int stroke) const;
    // The bands it waits for, first and last; first > last if none.
    std::pair<int, int> bandsUnder(int stroke) const;

    // On any thread that draws: the earliest stroke nobody has taken whose wait is over,
    // taken for this thread; waits while there is none yet; -1 once every stroke is taken.
    int take();
    void drawn(int stroke);
    void bandPainted(int band);

    // Whether two strokes may touch a common pixel; a stroke that is not finite may touch any.
    static bool mayTouch(const Stroke& a, const Stroke& b);

private:
    bool free(int stroke) const; // to be drawn now

    std::vector<Stroke> m_strokes;
    std::vector<QRectF> m_reach;
    std::vector<int> m_beforeStart; // per stroke, into m_before, then the end
    std::vector<int> m_before;
    std::vector<std::pair<int, int>> m_bandsUnder;
    // Per stroke: 0 to be drawn, 1 taken, 2 drawn.
    std::unique_ptr<std::atomic<int>[]> m_state;
    int m_capacity = 0;
    std::unique_ptr<std::atomic<int>[]> m_bandPainted;
    int m_bands = 0;
    int m_bandCapacity = 0;
    std::atomic<int> m_firstUntaken{0};       // no stroke before it is still to be taken
    std::atomic<std::uint32_t> m_progress{0}; // moves with each stroke drawn and band painted
};
