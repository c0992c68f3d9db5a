// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/ViewMapping.h"

#include <algorithm>

ViewMapping::ViewMapping(const Frame& frame, QSizeF viewSize)
    : m_figureCentre((frame.xmin + frame.xmax) / 2, frame.ymax - frame.width() / 2),
      m_viewCentre(viewSize.width() / 2, viewSize.height() / 2)
{
    const double side = std::min(viewSize.width(), viewSize.height());
    if (side > 0 && frame.width() > 0)
        m_scale = side / frame.width();
}

QPointF ViewMapping::toView(QPointF p) const
{
    return QPointF(m_viewCentre.x() + (p.x() - m_figureCentre.x()) * m_scale,
                   m_viewCentre.y() - (p.y() - m_figureCentre.y()) * m_scale);
}

QPointF ViewMapping::toFigure(QPointF p) const
{
    if (m_scale <= 0)
        return m_figureCentre;
    return QPointF(m_figureCentre.x() + (p.x() - m_viewCentre.x()) / m_scale,
                   m_figureCentre.y() - (p.y() - m_viewCentre.y()) / m_scale);
}
