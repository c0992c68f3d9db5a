// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "figure/FreePointDrag.h"
#include "figure/ViewMapping.h"

#include <QPointF>
#include <QRectF>

#include <vector>

// Several hands on an interactive whiteboard at once: each finger that lands on a free point
// catches it, as the mouse does, and drags it; a finger that lands on no point, or on a point
// another finger holds, does nothing until it is lifted. All the points the fingers of one
// touch event moved are placed first, and the figure is computed once for them.
class TouchDrag
{
public:
    enum class State { Pressed, Moved, Stationary, Released };
    struct Finger {
        int id = 0;
        State state = State::Moved;
        QPointF position; // view pixels
    };

    TouchDrag() { m_holds.reserve(10); }

    // One touch event's fingers; true when the figure changed and wants painting again.
    // `alsoHeld` is a point held by other means (the mouse), which no finger may take.
    bool handle(const std::vector<Finger>& fingers, const Figure& figure, FigureGeometry& geometry,
                const ViewMapping& mapping, const QRectF& bounds, double radius, int alsoHeld = -1);
    // Every finger lets go (the window system took the touch back).
    void cancel() { m_holds.clear(); }

    // The object a finger holds, or -1.
    int heldBy(int finger) const;
    bool holds(int object) const;
    bool isActive() const { return !m_holds.empty(); }

private:
    struct Hold {
        int finger = 0;
        FreePointDrag drag;
    };
    std::vector<Hold> m_holds;
};
