#include "figure/NamePlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{

QPointF normalised(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 1e-12 ? v / length : QPointF();
}

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

const QPointF aboveRight = normalised(QPointF(1, 1));

// Enough for any vertex of a tiling; further edges only narrow the choice.
constexpr size_t maxEdges = 16;

} // namespace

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
            m_fixed[size_t(i)] = normalised(QPointF(x, y));
        }
        if (object.isPoint() || object.style.hidden)
            continue;
        const QList<int>& vertices = object.construction.parents;
        const qsizetype n = vertices.size();
        for (qsizetype v = 0; v < n; ++v) {
            const int here = vertices[v];
            const int previous = vertices[(v + n - 1) % n];
            const int next = vertices[(v + 1) % n];
            Corner& corner = m_corners[size_t(here)];
            if (corner.polygon < 0)
                corner = {previous, next, int(m_polygons.size())};
            std::vector<int>& around = m_neighbours[size_t(here)];
            for (int other : {previous, next}) {
                if (other != here && std::find(around.begin(), around.end(), other) == around.end())
                    around.push_back(other);
            }
        }
        m_polygons.emplace_back(vertices.begin(), vertices.end());
    }
}

// The direction into the corner the point makes in its first polygon, or null.
QPointF NamePlacement::inside(int point, const Corner& corner, const FigureGeometry& geometry) const
{
    const std::vector<int>& polygon = m_polygons[size_t(corner.polygon)];
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += cross(geometry.position(polygon[i]),
                      geometry.position(polygon[(i + 1) % polygon.size()]));
    if (std::abs(area) < 1e-12)
        return {};
    const QPointF here = geometry.position(point);
    const QPointF toPrevious = normalised(geometry.position(corner.previous) - here);
    const QPointF toNext = normalised(geometry.position(corner.next) - here);
    if (toPrevious.isNull() || toNext.isNull())
        return {};
    const QPointF mean = toPrevious + toNext;
    if (std::hypot(mean.x(), mean.y()) < 1e-6) {
        // A straight corner: inside is to the left of the edge for a counter-clockwise run.
        const QPointF left(-toNext.y(), toNext.x());
        return area > 0 ? left : -left;
    }
    // On a convex corner the two edges' mean points inside; on a reflex corner, outside.
    const double turn = cross(-toPrevious, toNext) * (area > 0 ? 1 : -1);
    return normalised(turn >= 0 ? mean : -mean);
}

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
        const double span = (i + 1 < count ? angles[i + 1] : angles[0] + turn) - start;
        if (!in.isNull()) {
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
    if (bestSpan < 0)
        return in.isNull() ? aboveRight : -in;
    const double middle = bestStart + bestSpan / 2;
    return QPointF(std::cos(middle), std::sin(middle));
}
