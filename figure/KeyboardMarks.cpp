// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/KeyboardMarks.h"

#include <QPainter>

#include <algorithm>

void paintSelectionHalo(QPainter& painter, QPointF centre, const FigurePainter::Metrics& metrics)
{
    // A blue ring edged in white reads on the cream, the yellow and the green alike.
    const double radius = metrics.thickMark * 2.5;
    const double width = std::max(2.0, metrics.colouredLine);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), width + 2));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(0, 90, 200), width));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void paintFocusFrame(QPainter& painter, QSizeF viewSize)
{
    if (viewSize.width() < 2 || viewSize.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
    painter.drawRect(QRectF(0, 0, viewSize.width() - 1, viewSize.height() - 1));
    painter.restore();
}
