// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/NameOutlines.h"

#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace
{

// Where Qt puts a glyph: its position in 26.6 fixed point, cut towards zero (QFixed).
qreal fixed(qreal v)
{
    return int(v * 64) / 64.0;
}

} // namespace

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

bool NameOutlines::drawnAsOutlines(const QPainter& painter, int pixelSize)
{
    return drawnAsOutlines(painter.deviceTransform(), pixelSize);
}

bool NameOutlines::drawnAsOutlines(const QTransform& m, int pixelSize)
{
    // As Qt's raster engine decides: a glyph larger in device pixels than the largest it keeps
    // images of (64 unless told) is filled as a path.
    if (m.type() > QTransform::TxScale)
        return false;
    const int largest = qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")
                            ? qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE")
                            : 64;
    return qreal(pixelSize) * pixelSize * std::abs(m.determinant()) > qreal(largest) * largest;
}

void NameOutlines::draw(QPainter& painter, QPointF baseline) const
{
    const QTransform before = painter.transform();
    for (size_t g = 0; g < m_glyphs.size(); ++g) {
        const QPointF at = baseline + m_positions[g];
        painter.translate(fixed(at.x()), fixed(at.y()));
        painter.fillPath(m_glyphs[g], m_brush);
        painter.setTransform(before);
    }
}
