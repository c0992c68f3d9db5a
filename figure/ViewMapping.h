// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"

#include <QPointF>
#include <QSizeF>

// The one place that knows how figure units become view pixels. The square of the frame's
// width, from Xmin to Xmax across and from Ymax down, fills the view's shorter side and is
// centred; on a view wider than high the extra width shows more of the figure left and right.
// Figure y grows upwards, view y downwards.
class ViewMapping
{
public:
    ViewMapping() = default;
    ViewMapping(const Frame& frame, QSizeF viewSize);

    QPointF toView(QPointF figurePoint) const;
    // The inverse of toView; the frame's centre on an empty view.
    QPointF toFigure(QPointF viewPoint) const;
    double pixelsPerUnit() const { return m_scale; }

private:
    double m_scale = 0;
    QPointF m_figureCentre;
    QPointF m_viewCentre;
};
