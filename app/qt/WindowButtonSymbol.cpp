// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/WindowButtonSymbol.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Turns a button's caption into a window symbol and draws that symbol. symbolForCaption() makes
// the choice, and paintWindowButtonSymbol() draws it, with drawWindowFrame() for the outlines of
// maximize and restore. No state is kept between calls, and the painter gets its own settings back
// after drawing.
WindowSymbol symbolForCaption(const QString& caption)
{
    if (caption == u"r")
        return WindowSymbol::Close;
    if (caption == u"1")
        return WindowSymbol::Maximize;
    if (caption == u"2")
        return WindowSymbol::Restore;
    if (caption == u"0")
        return WindowSymbol::Minimize;
    return WindowSymbol::None;
}

namespace
{

// A window outline with a heavier title bar.
void drawWindowFrame(QPainter& p, const QRectF& r, double stroke)
{
    p.drawRect(r);
    // The bar is at least two strokes high, so that it stays heavier than the one-stroke outline
    // on a small frame.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), std::max(stroke * 2, r.height() * 0.22)),
               p.pen().color());
}

} // namespace

void paintWindowButtonSymbol(QPainter& p, WindowSymbol symbol, const QRectF& area,
                             const QColor& ink, const QColor& back)
{
    if (symbol == WindowSymbol::None)
        return;
    // The shorter side sets the scale, so the symbol stays square: an area of 20 by 18 gives a
    // side of 10.08 and a stroke of 1.12. Below a side of 9 the stroke stays at 1.
    const double side = std::min(area.width(), area.height()) * 0.56;
    const double stroke = std::max(1.0, side / 9.0);
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, stroke);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (symbol) {
    case WindowSymbol::Close: {
        const QRectF c = box.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1);
        // The painter holds a copy of the pen, so the wider stroke counts only once the pen is set
        // again.
        pen.setWidthF(stroke * 1.3);
        p.setPen(pen);
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
        break;
    }
    case WindowSymbol::Maximize:
        drawWindowFrame(p, box, stroke);
        break;
    case WindowSymbol::Restore: {
        // Two squares of 72% of the side overlap from opposite corners: with a side of 10, the one
        // behind spans 2.8 to 10 across and the front one 0 to 7.2.
        const double w = side * 0.72;
        const QRectF behind(box.right() - w, box.top(), w, w);
        const QRectF front(box.left(), box.bottom() - w, w, w);
        drawWindowFrame(p, behind, stroke);
        p.fillRect(front, back);
        drawWindowFrame(p, front, stroke);
        break;
    }
    case WindowSymbol::Minimize:
        p.fillRect(QRectF(box.left(), box.bottom() - stroke * 2, side * 0.7, stroke * 2), ink);
        break;
    case WindowSymbol::None:
        break;
    }
    p.restore();
}
