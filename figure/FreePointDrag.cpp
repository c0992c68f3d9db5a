/*
 * Finds the free point under a pointer and moves it while the pointer is dragged. The index from
 * pointAt() goes to begin(), which records the offset between point and pointer; moveTo() then
 * adds that offset to each new pointer position, clamps the result in view pixels and converts it
 * for the geometry.
 */
#include "figure/FreePointDrag.h"

#include <algorithm>
#include <cmath>

int FreePointDrag::pointAt(const Figure& figure, const FigureGeometry& geometry,
                           const ViewMapping& mapping, QPointF viewPosition, double radius)
{
    int nearest = -1;
    // Distances stay squared, so a radius of 24 is a limit of 576. The limit itself counts, and of
    // two equally near points the later one wins.
    double nearestDistance = radius * radius;
    for (int i = 0; i < figure.objects.size(); ++i) {
        const FigureObject& object = figure.objects[i];
        if (!object.isFree() || object.style.hidden)
            continue;
        const QPointF d = mapping.toView(geometry.position(i)) - viewPosition;
        const double distance = QPointF::dotProduct(d, d);
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void FreePointDrag::begin(int object, QPointF viewPosition, const FigureGeometry& geometry,
                          const ViewMapping& mapping)
{
    m_object = object;
    // With the point at (100, 100) and a press at (110, 95) this is (-10, 5), so a pointer at
    // (150, 95) asks for (140, 100).
    m_offset = mapping.toView(geometry.position(object)) - viewPosition;
}

void FreePointDrag::moveTo(QPointF viewPosition, const QRectF& bounds, const ViewMapping& mapping,
                           FigureGeometry& geometry) const
{
    // A pointer with no place (not a number, infinite) leaves the point where it is.
    if (m_object < 0 || !std::isfinite(viewPosition.x()) || !std::isfinite(viewPosition.y()))
        return;
    // Bounds too small for a whole mark keep the point at their centre.
    const QRectF area = bounds.isValid() ? bounds : QRectF(bounds.center(), QSizeF(0, 0));
    const QPointF wanted = viewPosition + m_offset;
    // std::clamp needs low <= high, which the area above guarantees.
    const QPointF kept(std::clamp(wanted.x(), area.left(), area.right()),
                       std::clamp(wanted.y(), area.top(), area.bottom()));
    geometry.moveFreePoint(m_object, mapping.toFigure(kept));
}
