// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

// The mark of the keyboard focus on a pane: a thin dotted frame along its edge, drawn over what
// the pane shows, so that no glyph moves when the focus comes or goes.
inline void paintFocusMark(QPainter& painter, const QWidget& widget, const QColor& ink)
{
    if (!widget.hasFocus() || widget.width() < 2 || widget.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, widget.width() - 1, widget.height() - 1));
    painter.restore();
}

// As desktops do, the mark shows for the keyboard: when the focus came by Tab, or once a key
// was pressed there; a click, or the focus the window gives at start, shows none, and what a
// pupil with a mouse sees stays as it was.
inline bool focusCameByKeyboard(const QFocusEvent& event)
{
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
           event.reason() == Qt::ShortcutFocusReason;
}
