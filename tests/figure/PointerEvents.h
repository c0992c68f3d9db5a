// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// The mouse as the figure view's tests drive it: events sent straight to the widget, so that
// no window system stands between the test and the view.
namespace pointer
{

inline void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
                  Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press, a few moves along the way, release.
inline void drag(QWidget* widget, QPointF from, QPointF to, int steps = 4)
{
    mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        mouse(widget, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
}

} // namespace pointer
