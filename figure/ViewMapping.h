#pragma once

#include "figure/Figure.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The one place that knows how figure units become view pixels. The layout makes the view 1.5
// times as wide as high; what such a view shows, the frame's square from Xmin to Xmax across
// and from Ymax down, widened on both sides to that same shape, is fitted into the part of the
// view given and centred in it. A part of the layout's shape shows exactly that (x from about
// -7.93 to 7.07); a wider one shows more left and right, a narrower or taller one shows all of
// it smaller, so that the points that start left of Xmin stay in sight.
// Figure y grows upwards, view y downwards.
class ViewMapping
{
public:
    ViewMapping() = default;
    // Fitted to the whole view.
    ViewMapping(const Frame& frame, QSizeF viewSize);
    // Fitted to a part of the view (the part inside the window), in view pixels.
    ViewMapping(const Frame& frame, const QRectF& shownPart);

    QPointF toView(QPointF figurePoint) const;
    // The inverse of toView; the frame's centre on an empty view.
    QPointF toFigure(QPointF viewPoint) const;
    double pixelsPerUnit() const { return m_scale; }

    // Width over height of what a view of the layout's shape shows.
    static constexpr double kShownAspect = 1.5;

private:
    double m_scale = 0;
    QPointF m_figureCentre;
    QPointF m_viewCentre;
};
