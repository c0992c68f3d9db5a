// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/ShownPart.h"

#include <QEvent>
#include <QWidget>

// Clips a widget's rectangle to its parent's area; an event filter on both widgets schedules a
// repaint when that result may change.
QRectF shownPart(const QWidget& widget)
{
    const QRect own = widget.rect();
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return own;
    // A widget at x = -50 in a parent 200 wide gets an area starting at x = 50.
    const QRect parentArea(widget.mapFromParent(QPoint(0, 0)), parent->size());
    const QRect shown = own.intersected(parentArea);
    // Without any overlap the whole widget counts as shown.
    return shown.isEmpty() ? QRectF(own) : QRectF(shown);
}

ShownPartWatch::ShownPartWatch(QWidget& widget) : QObject(&widget), m_widget(widget)
{
    widget.installEventFilter(this);
    if (QWidget* parent = widget.parentWidget())
        parent->installEventFilter(this);
}

bool ShownPartWatch::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == &m_widget && event->type() == QEvent::Move) ||
        (watched != &m_widget && event->type() == QEvent::Resize))
        m_widget.update();
    // False lets the event go on to its receiver.
    return false;
}
