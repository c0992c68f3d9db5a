// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"

#include <QPointF>

#include <vector>

// Where a point's name stands. Name attributes say it outright. Otherwise the name goes in
// the widest opening between the drawn edges that meet at the point, leaving out the corner
// of the first polygon the point belongs to: so A, B, C and D are named outside ABCD and
// clear of the tiles' sides, however the pupil bends the figure.
class NamePlacement
{
public:
    explicit NamePlacement(const Figure& figure);

    // A unit vector, in figure coordinates (y up), from the point towards its name.
    QPointF direction(int point, const FigureGeometry& geometry) const;

private:
    struct Corner {
        int previous = -1; // neighbours in the first drawn polygon having the point as a vertex
        int next = -1;
        int polygon = -1;
    };

    QPointF inside(int point, const Corner& corner, const FigureGeometry& geometry) const;

    std::vector<QPointF> m_fixed; // from the attributes; null when they say nothing
    std::vector<Corner> m_corners;
    std::vector<std::vector<int>> m_polygons;
    std::vector<std::vector<int>> m_neighbours; // along every drawn polygon's edges
};
