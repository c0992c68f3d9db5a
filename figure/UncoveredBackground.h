// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

class QColor;
class QPainter;

// The view's background, painted only where no opaque tile is painted over it afterwards.
// A tile filled without antialiasing sets each pixel it covers outright, so what was there
// before does not show: the tiles cover about half the view, and filling the background under
// them too would write those pixels twice. Each tile's hole is the tile shrunk
// by a margin of device pixels, so every pixel left out is surely covered by the tile: the
// picture is the same to the pixel.
class UncoveredBackground
{
public:
    // Starts the background of a new frame: the whole view, no holes yet.
    void begin(QRect view, double devicePixelRatio);
    // A polygon that will be filled opaque, without antialiasing, once the background is
    // painted. Only a strictly convex polygon makes a hole; any other is painted over.
    void addOpaqueFill(const QPolygonF& polygon);
    void paint(QPainter& painter, const QColor& colour);

private:
    QPainterPath m_path; // reused from one frame to the next
    QPolygonF m_hole;
    double m_margin = 2;
};
