// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/NameOutlines.h"

#include "render/qt/RasterInternals.h"

#include <QPainter>
#include <QRawFont>

#include <cmath>

void NameOutlines::prepare(const QGlyphRun& run, const QColor& colour)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    m_glyphs.clear();
    m_positions.clear();
    for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
        // From the origin the outline is the face's own, to the bit; Qt's adds the glyph's
        // place to each point, which the painter's move by the same place then does.
        QPainterPath outline = font.pathForGlyph(glyphs[g]);
        outline.setFillRule(Qt::WindingFill);
        m_glyphs.push_back(std::move(outline));
        m_positions.push_back(positions[g]);
    }
    m_brush = QBrush(colour);
}

void NameOutlines::draw(QPainter& painter, QPointF baseline) const
{
    const QTransform before = painter.transform();
    for (size_t g = 0; g < m_glyphs.size(); ++g) {
        const QPointF at = baseline + m_positions[g];
        painter.translate(rasterinternals::glyphPosition(at.x()),
                          rasterinternals::glyphPosition(at.y()));
        painter.fillPath(m_glyphs[g], m_brush);
        painter.setTransform(before);
    }
}
