// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"

#include <QPointF>

#include <vector>

// The computed positions of a figure's points. One pass in the order of the lines computes
// everything, since a definition only names earlier points; moving a free point reruns it.
// Nothing here allocates after construction, so a drag step costs no memory traffic.
class FigureGeometry
{
public:
    // Starts with the free points at the coordinates their lines give.
    explicit FigureGeometry(const Figure& figure);

    int size() const { return int(m_positions.size()); }
    // Meaningful for points; a polygon's entry stays at the origin.
    QPointF position(int object) const { return m_positions[size_t(object)]; }

    // Moves a free point and recomputes; false, and nothing changes, for anything else.
    bool moveFreePoint(int object, QPointF position);
    // Moves a free point without recomputing, for moving several at once before one recompute().
    bool placeFreePoint(int object, QPointF position);
    // Puts the memorised points back and recomputes.
    void runMemorisedPosition(const MemorisedPosition& memorised);
    void recompute();
    // How many times the figure has been computed; grows by one with every pass.
    quint64 computations() const { return m_computations; }

private:
    struct Step {
        ConstructionKind kind = ConstructionKind::FreePoint;
        int a = -1;
        int b = -1;
        int c = -1;
    };

    std::vector<Step> m_steps;
    std::vector<QPointF> m_positions;
    quint64 m_computations = 0;
};
