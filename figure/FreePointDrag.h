// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "figure/ViewMapping.h"

#include <QPointF>
#include <QRectF>

// Dragging a free point: begin on a press, move with the pointer, end on release. The point
// keeps its offset from the pointer, so a generous catch radius never makes it jump.
class FreePointDrag
{
public:
    // The visible free point nearest to `viewPosition` within `radius` pixels, or -1.
    static int pointAt(const Figure& figure, const FigureGeometry& geometry,
                       const ViewMapping& mapping, QPointF viewPosition, double radius);

    void begin(int object, QPointF viewPosition, const FigureGeometry& geometry,
               const ViewMapping& mapping);
    // Moves the point after the pointer, kept inside `bounds` (view pixels) so that it can
    // always be caught again, and recomputes the figure.
    void moveTo(QPointF viewPosition, const QRectF& bounds, const ViewMapping& mapping,
                FigureGeometry& geometry) const;
    // Where moveTo puts the point, in figure coordinates.
    QPointF target(QPointF viewPosition, const QRectF& bounds, const ViewMapping& mapping) const;
    void end() { m_object = -1; }

    bool isActive() const { return m_object >= 0; }
    int object() const { return m_object; }

private:
    int m_object = -1;
    QPointF m_offset; // point minus pointer, in view pixels
};
