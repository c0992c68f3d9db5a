// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/NamePlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{

// A vector shorter than 1e-12 becomes the null vector instead of being divided by almost nothing,
// so callers can test isNull() to learn that there is no direction.
QPointF normalised(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 1e-12 ? v / length : QPointF();
}

// The direction for a point with no usable edge, about (0.707, 0.707).
const QPointF aboveRight = normalised(QPointF(1, 1));

// Enough for any vertex of a tiling; further edges only narrow the choice.
constexpr size_t maxEdges = 16;
// The even-odd test costs a pass over the polygon for each of its points; past this size the
// corner is taken as convex, which keeps a huge polygon from stalling every repaint.
constexpr size_t maxTestedVertices = 64;

} // namespace

// The three arrays have one entry for every object, so an object's index in the figure addresses
// them directly; entries that do not apply keep their defaults.
NamePlacement::NamePlacement(const Figure& figure)
    : m_fixed(size_t(figure.objects.size())), m_corners(size_t(figure.objects.size())),
      m_neighbours(size_t(figure.objects.size()))
{
    for (int i = 0; i < figure.objects.size(); ++i) {
        const FigureObject& object = figure.objects[i];
        if (object.isPoint() && object.style.placesName()) {
            const double x = object.style.nameHorizontal == NameHorizontal::Left    ? -1
                             : object.style.nameHorizontal == NameHorizontal::Right ? 1
                                                                                    : 0;
            const double y = object.style.nameVertical == NameVertical::Below   ? -1
                             : object.style.nameVertical == NameVertical::Above ? 1
                                                                                : 0;
            // Right and Above give about (0.707, 0.707). Attributes that shift the name on neither
            // axis give a null vector, which direction() takes as nothing fixed.
            m_fixed[size_t(i)] = normalised(QPointF(x, y));
        }
        if (object.isPoint() || object.style.hidden)
            continue;
        const QList<int>& vertices = object.construction.parents;
        const qsizetype n = vertices.size();
        for (qsizetype v = 0; v < n; ++v) {
            const int here = vertices[v];
            // Adding n keeps the index from going negative: for v = 0 and n = 4 it gives 3, the
            // last vertex.
            const int previous = vertices[(v + n - 1) % n];
            const int next = vertices[(v + 1) % n];
            Corner& corner = m_corners[size_t(here)];
            // Only the first visible polygon at a point sets its corner. The index stored is the
            // one this polygon receives when it is appended after the loop.
            if (corner.polygon < 0)
                corner = {previous, next, int(m_polygons.size())};
            std::vector<int>& around = m_neighbours[size_t(here)];
            for (int other : {previous, next}) {
                // A side shared by two tiles counts once, and a vertex repeated next to itself has
                // no direction to offer.
                if (other != here && std::find(around.begin(), around.end(), other) == around.end())
                    around.push_back(other);
            }
        }
        m_polygons.emplace_back(vertices.begin(), vertices.end());
    }
}

// The direction into the corner the point makes in its first polygon, or null. Inside is
// told by the even-odd rule, which also holds for reflex corners and crossed polygons.
QPointF NamePlacement::inside(int point, const Corner& corner, const FigureGeometry& geometry) const
{
    const QPointF here = geometry.position(point);
    const QPointF toPrevious = geometry.position(corner.previous) - here;
    const QPointF toNext = geometry.position(corner.next) - here;
    const double reach =
        std::min(std::hypot(toPrevious.x(), toPrevious.y()), std::hypot(toNext.x(), toNext.y()));
    // A neighbour lying on the point leaves no angle to bisect; with a null result direction()
    // considers every opening.
    if (reach < 1e-12)
        return {};
    // Two unit vectors add up to the bisector of the smaller angle between the sides: (1, 0) and
    // (0, 1) give (1, 1). They cancel on a straight corner.
    QPointF mean = normalised(toPrevious) + normalised(toNext);
    if (std::hypot(mean.x(), mean.y()) < 1e-6)
        mean = QPointF(-toNext.y(), toNext.x()); // a straight corner: try across the edge
    mean = normalised(mean);

    const std::vector<int>& polygon = m_polygons[size_t(corner.polygon)];
    if (polygon.size() > maxTestedVertices)
        return mean;
    // A thousandth of the shorter side keeps the probe close to the vertex: 0.1 for a side of 100.
    const QPointF probe = here + mean * (reach * 1e-3);
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF a = geometry.position(polygon[i]);
        const QPointF b = geometry.position(polygon[j]);
        // One end must be above the probe and the other not, so a vertex level with it is not
        // counted twice, and b.y() - a.y() is never zero in the division.
        if ((a.y() > probe.y()) != (b.y() > probe.y()) &&
            probe.x() < a.x() + (probe.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            in = !in;
    }
    // At a reflex corner the smaller angle lies outside the polygon, so the opposite direction
    // leads in.
    return in ? mean : -mean;
}

// Fixed directions win. Otherwise the edge angles are sorted, the gaps between successive ones
// compared, and the bisector of the widest allowed gap returned.
QPointF NamePlacement::direction(int point, const FigureGeometry& geometry) const
{
    if (!m_fixed[size_t(point)].isNull())
        return m_fixed[size_t(point)];

    const QPointF here = geometry.position(point);
    std::array<double, maxEdges> angles;
    size_t count = 0;
    for (int other : m_neighbours[size_t(point)]) {
        const QPointF d = geometry.position(other) - here;
        if (count < maxEdges && std::hypot(d.x(), d.y()) > 1e-12)
            angles[count++] = std::atan2(d.y(), d.x());
    }
    if (count == 0)
        return aboveRight;
    std::sort(angles.begin(), angles.begin() + count);

    const Corner& corner = m_corners[size_t(point)];
    const QPointF in = corner.polygon >= 0 ? inside(point, corner, geometry) : QPointF();
    const double inAngle = in.isNull() ? 0 : std::atan2(in.y(), in.x());
    constexpr double turn = 2 * std::numbers::pi;

    double bestStart = 0;
    double bestSpan = -1;
    for (size_t i = 0; i < count; ++i) {
        const double start = angles[i];
        // The last gap wraps round to the first edge: angles 0, π/2 and π give gaps of π/2, π/2
        // and π. A single edge gives one gap of a full turn.
        const double span = (i + 1 < count ? angles[i + 1] : angles[0] + turn) - start;
        if (!in.isNull()) {
            // std::fmod keeps the sign of its first argument, so a negative offset is raised by a
            // turn: from 3π/4 to -3π/4 is -3π/2, hence π/2.
            double offset = std::fmod(inAngle - start, turn);
            if (offset < 0)
                offset += turn;
            if (offset < span)
                continue; // the point's own corner: its name stands outside
        }
        if (span > bestSpan) {
            bestSpan = span;
            bestStart = start;
        }
    }
    // Every gap was left out, as with a single edge, whose full turn holds any inward direction.
    if (bestSpan < 0)
        return in.isNull() ? aboveRight : -in;
    // A gap starting at π and spanning π has its middle at 3π/2, so the name goes straight down.
    const double middle = bestStart + bestSpan / 2;
    return QPointF(std::cos(middle), std::sin(middle));
}
