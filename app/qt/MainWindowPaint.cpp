// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's own surface: its background, painted after the pages of a new backing store
// have been touched on the painting threads.
#include "app/qt/MainWindow.h"

#include <QPaintEvent>
#include <QPainter>

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_firstTouch.ahead(painter, m_bands);
    // What Qt's own background would fill: the region, opaque children left out.
    for (const QRect& r : event->region())
        painter.fillRect(r, palette().window());
}
