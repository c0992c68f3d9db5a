// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/UncoveredBackground.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Turning the same way at every vertex, by a clear amount.
bool strictlyConvex(const QPolygonF& p)
{
    const qsizetype n = p.size();
    if (n < 3)
        return false;
    int sign = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = p[(i + 1) % n] - p[i];
        const QPointF b = p[(i + 2) % n] - p[(i + 1) % n];
        const double turn = cross(a, b);
        const double scale = std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y());
        if (!(std::abs(turn) > 1e-6 * scale)) // false for NaN too
            return false;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

} // namespace

void UncoveredBackground::begin(QRect view, double devicePixelRatio)
{
    m_path.clear();
    m_path.setFillRule(Qt::OddEvenFill);
    m_path.addRect(QRectF(view));
    // At least two device pixels, whatever the density: far more than any rounding.
    m_margin = 2 / std::min(1.0, devicePixelRatio);
}

void UncoveredBackground::addOpaqueFill(const QPolygonF& polygon)
{
    if (!strictlyConvex(polygon))
        return;
    // Shrunk towards its centre of vertices, which lies inside: each side moves in parallel
    // by its distance to the centre times `shrink`, at least the margin for every side.
    QPointF centre;
    for (QPointF p : polygon)
        centre += p;
    centre /= double(polygon.size());
    double nearest = std::numeric_limits<double>::infinity();
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF side = polygon[(i + 1) % n] - a;
        nearest =
            std::min(nearest, std::abs(cross(side, centre - a)) / std::hypot(side.x(), side.y()));
    }
    const double shrink = m_margin / nearest;
    if (!(shrink < 1))
        return; // too thin to leave anything out
    m_hole.clear();
    for (QPointF p : polygon)
        m_hole.append(centre + (p - centre) * (1 - shrink));
    m_path.addPolygon(m_hole);
    m_path.closeSubpath();
}

void UncoveredBackground::paint(QPainter& painter, const QColor& colour)
{
    // Holes that overlap, where tiles overlap, are painted again: the tiles cover them anyway.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(m_path, colour);
    painter.restore();
}
