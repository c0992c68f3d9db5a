// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/KeyboardMarks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

void paintSelectionHalo(QPainter& painter, QPointF centre, const FigurePainter::Metrics& metrics)
{
    // A light blue glow wide of the mark, which tints its name without hiding it, and a blue
    // ring in the gap between the mark and the name.
    const QColor blue(0, 90, 200);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor glow = blue;
    glow.setAlpha(50);
    const double ring = metrics.thickMark + metrics.nameGap * 0.5;
    const double wide = metrics.thickMark * 3.2;
    QPainterPath around; // the mark itself keeps its colour
    around.addEllipse(centre, wide, wide);
    around.addEllipse(centre, ring, ring);
    painter.fillPath(around, glow);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(blue, std::max(1.5, metrics.colouredLine * 0.75)));
    painter.drawEllipse(centre, ring, ring);
    painter.restore();
}
