// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusEvent>
#include <QPainter>
#include <QSizeF>

// The mark of the keyboard focus on a pane or on the figure: a thin dotted frame along the edge
// of `area` (from the painter's origin), drawn over what the widget shows, so that no glyph and
// no point moves when the focus comes or goes.
inline void paintFocusMark(QPainter& painter, QSizeF area, const QColor& ink)
{
    if (area.width() < 2 || area.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, area.width() - 1, area.height() - 1));
    painter.restore();
}

// As desktops do, the mark shows for the keyboard: when the focus came by Tab, or once a key
// was pressed in the widget; a click, or the focus the window gives at start, shows none, and
// what a pupil with a mouse sees stays as it was.
inline bool focusCameByKeyboard(const QFocusEvent& event)
{
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
           event.reason() == Qt::ShortcutFocusReason;
}
