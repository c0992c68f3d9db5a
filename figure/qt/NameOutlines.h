// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>

#include <vector>

class QPainter;
class QTransform;

// A name's glyphs where Qt draws glyphs as outlines rather than from its cache of glyph images
// (above 64 device pixels, on a whiteboard): the outlines taken from the face once per size,
// not loaded and hinted again on every frame, and filled exactly where and as Qt fills them, so
// the pixels are Qt's own. A coverage image made once would not be: a name moves by 1/64 of a
// pixel, and its edges' coverage with it.
class NameOutlines
{
public:
    // The outlines of `run`'s glyphs at its font's size, to be filled in `colour`.
    void prepare(const QGlyphRun& run, const QColor& colour);
    // What QPainter::drawGlyphRun(baseline, run) draws there, where Qt draws its glyphs as
    // outlines (rasterinternals::glyphsDrawnAsOutlines()).
    void draw(QPainter& painter, QPointF baseline) const;

private:
    std::vector<QPainterPath> m_glyphs; // each from its own origin
    std::vector<QPointF> m_positions;   // from the run's baseline origin
    QBrush m_brush;
};
