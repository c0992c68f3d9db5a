/*
 * Fits a frame into a rectangle of view pixels and converts points both ways. The constructors
 * settle one scale and two centres, which toView and toFigure apply in opposite order, each
 * flipping y.
 */
#include "figure/ViewMapping.h"

#include <algorithm>

ViewMapping::ViewMapping(const Frame& frame, QSizeF viewSize)
    : ViewMapping(frame, QRectF(QPointF(), viewSize))
{
}

ViewMapping::ViewMapping(const Frame& frame, const QRectF& shownPart)
    : m_figureCentre((frame.xmin + frame.xmax) / 2, frame.ymax - frame.width() / 2),
      m_viewCentre(shownPart.center())
{
    const double side = frame.width();
    // A 900 by 450 part and a side of 15 give min(900 / 22.5, 450 / 15) = 30 pixels per unit.
    if (shownPart.width() > 0 && shownPart.height() > 0 && side > 0)
        m_scale = std::min(shownPart.width() / (kShownAspect * side), shownPart.height() / side);
}

QPointF ViewMapping::toView(QPointF p) const
{
    return QPointF(m_viewCentre.x() + (p.x() - m_figureCentre.x()) * m_scale,
                   m_viewCentre.y() - (p.y() - m_figureCentre.y()) * m_scale);
}

QPointF ViewMapping::toFigure(QPointF p) const
{
    // The scale stays 0 for an empty part, and the lines below divide by it.
    if (m_scale <= 0)
        return m_figureCentre;
    return QPointF(m_figureCentre.x() + (p.x() - m_viewCentre.x()) / m_scale,
                   m_figureCentre.y() - (p.y() - m_viewCentre.y()) / m_scale);
}
