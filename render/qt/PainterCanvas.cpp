// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PainterCanvas.h"

#include "render/Twips.h"
#include "render/qt/FaceLibrary.h"
#include "render/qt/QtColour.h"

#include <QPainter>
#include <numbers>

namespace
{

// Strokes run through pixel centres, as the toolkit's one-pixel lines do, so they stay sharp.
QPointF strokePoint(float x, float y)
{
    // The half pixel is added after the conversion, so it is half a pixel whatever the twips come
    // to.
    return {twipsToPixels(x) + 0.5, twipsToPixels(y) + 0.5};
}

QPen strokePen(Colour colour, int widthPx)
{
    QPen pen(toQColor(colour), widthPx);
    // Square caps run half the pen's width past each end, so a one-pixel line covers its end
    // pixels too.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, FaceLibrary& faces)
    : m_painter(painter), m_faces(faces)
{
}

PainterCanvas::~PainterCanvas()
{
    // The painter and the face library must still be alive here, since the last texts may be drawn
    // only now.
    flush();
}

void PainterCanvas::flush()
{
    m_faces.draw(m_painter, m_run, toQColor(m_runColour));
}

void PainterCanvas::clear(Colour back, float width, float height)
{
    // Texts held back came before the clear, so they go first and are painted over; drawn later
    // they would show on top.
    flush();
    m_painter.fillRect(QRectF(0, 0, twipsToPixels(width), twipsToPixels(height)), toQColor(back));
}

void PainterCanvas::text(float x, float top, const QString& text, const FontSpec& font,
                         Colour colour)
{
    if (!m_run.takes(font) || (!m_run.isEmpty() && colour != m_runColour))
        flush();
    // Set only after the flush above, which still draws the earlier run in its own colour.
    m_runColour = colour;
    m_faces.add(m_run, font, QPointF(twipsToPixels(x), twipsToPixels(top)), text);
}

void PainterCanvas::line(float x1, float y1, float x2, float y2, Colour colour, int widthPx)
{
    flush();
    m_painter.setPen(strokePen(colour, widthPx));
    m_painter.drawLine(strokePoint(x1, y1), strokePoint(x2, y2));
}

void PainterCanvas::arc(float cx, float cy, float radius, float start, float end, Colour colour,
                        int widthPx)
{
    // Returning before the flush keeps an arc that draws nothing from splitting a run of texts.
    if (radius <= 0)
        return;
    flush();
    // One turn is added at most: from 3*pi/2 to pi/2 gives -pi, then pi, which is 2880 sixteenths
    // of a degree. Equal angles stay at 0 and make no full circle.
    double span = end - start;
    if (span < 0)
        span += 2 * std::numbers::pi;
    const double r = twipsToPixels(radius);
    const QPointF c = strokePoint(cx, cy);
    m_painter.setPen(strokePen(colour, widthPx));
    m_painter.setBrush(Qt::NoBrush);
    constexpr double kSixteenthsPerRadian = 180.0 * 16.0 / std::numbers::pi;
    m_painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r),
                      static_cast<int>(std::lround(start * kSixteenthsPerRadian)),
                      static_cast<int>(std::lround(span * kSixteenthsPerRadian)));
}
