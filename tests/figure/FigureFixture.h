// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the figure tests: the stored figure, read once per call, and the plane
// geometry the checks need (areas, convex clipping).

#include "figure/FigureGeometry.h"
#include "figure/FigureReader.h"
#include "figure/StoredDescription.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace fixture
{

// Turns a description into a Figure and gives the tests plane geometry to check it with. Text goes
// through read, which throws on a parse error; objects are then found by name, and their current
// positions come from a FigureGeometry built on the same figure. The polygon helpers work on plain
// point lists in cyclic order, the last point joining the first. Clipping expects
// counter-clockwise input, which overlapArea arranges for both of its arguments.
inline Figure read(const QString& text)
{
    ReadResult result = readFigure(text);
    if (const auto* error = std::get_if<ParseError>(&result))
        throw std::runtime_error(error->toString().toStdString());
    return std::get<Figure>(std::move(result));
}

inline Figure storedFigure()
{
    return read(storedFigureDescription());
}

inline QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Index of a named object; throws so that a typo in a test shows at once.
inline int index(const Figure& figure, const QString& name)
{
    const int i = figure.indexOf(name);
    if (i < 0)
        throw std::runtime_error("no object " + name.toStdString());
    return i;
}

inline QPointF at(const Figure& figure, const FigureGeometry& geometry, const QString& name)
{
    return geometry.position(index(figure, name));
}

inline QList<QPointF> vertices(const Figure& figure, const FigureGeometry& geometry,
                               const QString& polygon)
{
    // A polygon's parents are its vertices in drawing order, so the points come out ready for the
    // area and clipping helpers.
    QList<QPointF> points;
    for (int v : figure.objects[index(figure, polygon)].construction.parents)
        points.append(geometry.position(v));
    return points;
}

inline double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Positive for a counter-clockwise run.
inline double signedArea(const QList<QPointF>& p)
{
    // The shoelace sum gives twice the area: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1
    // + 1 + 0 = 2, hence 1. An empty list gives 0.
    double twice = 0;
    for (qsizetype i = 0; i < p.size(); ++i)
        twice += cross(p[i], p[(i + 1) % p.size()]);
    return twice / 2;
}

inline bool isConvexCounterClockwise(const QList<QPointF>& p)
{
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // A straight corner has a zero cross product and counts as not convex.
        if (cross(b - a, c - b) <= 0)
            return false;
    }
    return true;
}

inline QList<QPointF> counterClockwise(QList<QPointF> p)
{
    if (signedArea(p) < 0)
        std::reverse(p.begin(), p.end());
    return p;
}

// The part of `subject` inside the convex polygon `clip` (both counter-clockwise).
inline QList<QPointF> clipped(QList<QPointF> subject, const QList<QPointF>& clip)
{
    // Each edge of clip cuts away what lies to its right, and the next edge works on what remains.
    // Once nothing remains the loop can stop.
    for (qsizetype i = 0; i < clip.size() && !subject.isEmpty(); ++i) {
        const QPointF a = clip[i], b = clip[(i + 1) % clip.size()];
        auto inside = [&](QPointF p) { return cross(b - a, p - a) >= 0; };
        QList<QPointF> kept;
        for (qsizetype j = 0; j < subject.size(); ++j) {
            const QPointF p = subject[j], q = subject[(j + 1) % subject.size()];
            if (inside(p))
                kept.append(p);
            if (inside(p) != inside(q)) {
                // The divisor cannot be zero, since p and q lie on different sides of the edge.
                // For an edge along the x axis, p = (0,-1) and q = (0,1) give t = 1/2, the point
                // (0,0).
                const double t = cross(b - a, a - p) / cross(b - a, q - p);
                kept.append(p + t * (q - p));
            }
        }
        subject = kept;
    }
    return subject;
}

inline double overlapArea(const QList<QPointF>& a, const QList<QPointF>& b)
{
    const QList<QPointF> common = clipped(counterClockwise(a), counterClockwise(b));
    // Fewer than three common points enclose no area.
    return common.size() < 3 ? 0 : std::abs(signedArea(common));
}

inline bool near(QPointF a, QPointF b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The same points, in any order.
inline bool sameVertexSet(const QList<QPointF>& a, const QList<QPointF>& b)
{
    if (a.size() != b.size())
        return false;
    for (QPointF p : a) {
        if (std::none_of(b.begin(), b.end(), [&](QPointF q) { return near(p, q); }))
            return false;
    }
    // The second direction matters when points repeat: {P, P} lies wholly within {P, Q}, yet Q is
    // absent from the first list.
    for (QPointF q : b) {
        if (std::none_of(a.begin(), a.end(), [&](QPointF p) { return near(p, q); }))
            return false;
    }
    return true;
}

} // namespace fixture
