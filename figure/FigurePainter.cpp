/*
 * Draws a figure in layers: filled polygons, then outlined ones, then the marks of the points,
 * then their names, so that each layer covers the ones before it. Sizes come from the view,
 * positions from the geometry through the view mapping, and the side of a point on which its name
 * goes from the placement. The laid-out names and their ink boxes sit at the same index as their
 * objects and are rebuilt only when the name size changes, so paint() prepares them before it
 * draws.
 */
#include "figure/FigurePainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

FigurePainter::Metrics FigurePainter::metricsFor(QSizeF viewSize)
{
    // Sizes are for a view 450 pixels high and follow its shorter side within limits.
    const double k = std::clamp(std::min(viewSize.width(), viewSize.height()) / 450.0, 0.8, 5.0);
    // A 900 by 600 view gives k = 1.33 and names of 23 pixels; a 300 by 300 one would give 0.67,
    // is held at 0.8 and gets 14.
    Metrics m;
    m.line = 1.0 * k;
    m.colouredLine = 2.0 * k;
    m.mark = 2.5 * k;
    m.thickMark = 4.0 * k;
    m.nameGap = 3.0 * k;
    m.namePixels = int(std::lround(17 * k));
    return m;
}

FigurePainter::FigurePainter(const Figure& figure)
    : m_figure(figure), m_placement(figure), m_names(size_t(figure.objects.size())),
      m_inkBoxes(size_t(figure.objects.size()))
{
    // The program ships Liberation Sans; the others stand in where it is missing.
    m_font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                        QStringLiteral("DejaVu Sans")});
    m_font.setStyleHint(QFont::SansSerif);
    // Room for the polygon with the most vertices is reserved once, so that filling the shared
    // buffer while painting need not grow it.
    qsizetype longest = 0;
    for (const FigureObject& object : figure.objects)
        longest = std::max(longest, object.construction.parents.size());
    m_polygon.reserve(longest);
}

QColor FigurePainter::colourOf(const DrawingStyle& style) const
{
    if (!style.colour)
        return defaultInk();
    return QColor(style.colour->red, style.colour->green, style.colour->blue);
}

void FigurePainter::prepareNames(int pixelSize)
{
    // Dragging a point, or a resize that rounds to the same pixel size, keeps the existing
    // layouts.
    if (pixelSize == m_preparedPixels)
        return;
    m_preparedPixels = pixelSize;
    m_font.setPixelSize(pixelSize);
    // Measured after the new pixel size is set, or the ascent and ink boxes would belong to the
    // old one.
    const QFontMetricsF metrics(m_font);
    m_ascent = metrics.ascent();
    for (size_t i = 0; i < m_names.size(); ++i) {
        const FigureObject& object = m_figure.objects[qsizetype(i)];
        // paint() skips names by this same test; the two must agree, or it would draw a name that
        // was not prepared.
        if (!object.isPoint() || object.style.hidden)
            continue;
        m_names[i].setTextFormat(Qt::PlainText);
        m_names[i].setText(object.name);
        m_names[i].prepare(QTransform(), m_font);
        // The box is relative to the start of the baseline, so its top is usually negative.
        m_inkBoxes[i] = metrics.tightBoundingRect(object.name);
    }
}

void FigurePainter::paintPolygon(QPainter& painter, int object, const FigureGeometry& geometry,
                                 const ViewMapping& mapping, bool fill, const Metrics& metrics)
{
    const FigureObject& polygon = m_figure.objects[object];
    m_polygon.clear();
    for (int vertex : polygon.construction.parents)
        m_polygon.append(mapping.toView(geometry.position(vertex)));
    const QColor colour = colourOf(polygon.style);
    if (fill) {
        // A hairline of the fill's own colour closes the seams antialiasing leaves between tiles.
        painter.setPen(QPen(colour, 1.0));
        painter.setBrush(colour);
    } else {
        // An outline with a colour of its own is drawn twice as thick as one in the default ink.
        painter.setPen(QPen(colour, polygon.style.colour ? metrics.colouredLine : metrics.line,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawPolygon(m_polygon, Qt::OddEvenFill);
}

// Changes the painter's font, pen, brush and antialiasing hint and does not restore them.
void FigurePainter::paint(QPainter& painter, QSizeF viewSize, const FigureGeometry& geometry,
                          const ViewMapping& mapping)
{
    const Metrics metrics = metricsFor(viewSize);
    prepareNames(metrics.namePixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_font); // static texts are laid out again unless drawn in their own font

    const qsizetype count = m_figure.objects.size();
    // The first pass takes the filled polygons and the second the outlines, so no tile hides an
    // outline, whatever the order of definition.
    for (int pass = 0; pass < 2; ++pass) {
        const bool fills = pass == 0;
        for (int i = 0; i < count; ++i) {
            const FigureObject& object = m_figure.objects[i];
            if (!object.isPoint() && !object.style.hidden && object.style.filled == fills)
                paintPolygon(painter, i, geometry, mapping, fills, metrics);
        }
    }

    // Marks are plain discs: a pen left over from the polygons would widen them.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const FigureObject& object = m_figure.objects[i];
        if (!object.isPoint() || object.style.hidden)
            continue;
        const double radius = object.style.thickMark ? metrics.thickMark : metrics.mark;
        painter.setBrush(colourOf(object.style));
        painter.drawEllipse(mapping.toView(geometry.position(i)), radius, radius);
    }

    for (int i = 0; i < count; ++i) {
        const FigureObject& object = m_figure.objects[i];
        if (!object.isPoint() || object.style.hidden)
            continue;
        const double radius = object.style.thickMark ? metrics.thickMark : metrics.mark;
        const QPointF up = m_placement.direction(i, geometry);
        const QPointF d(up.x(), -up.y()); // view y grows downwards
        // The gap is counted from the rim of the mark, so a thick mark pushes its name further
        // out.
        const QPointF anchor =
            mapping.toView(geometry.position(i)) + d * (radius + metrics.nameGap);
        // Push the name's ink out until the anchor lies on its edge facing the point.
        const QRectF ink = m_inkBoxes[size_t(i)];
        // Dividing by the larger component makes the shift reach the edge of the box: straight
        // right moves the centre by half the width, a diagonal by half the width and half the
        // height, which puts a corner on the anchor. The 1e-9 keeps a zero direction from dividing
        // by zero.
        const double reach = std::max(std::abs(d.x()), std::abs(d.y()));
        const QPointF centre = anchor + QPointF(d.x() * ink.width(), d.y() * ink.height()) /
                                            (2 * std::max(reach, 1e-9));
        const QPointF baseline = centre - ink.center();
        painter.setPen(colourOf(object.style));
        // Static text is placed by its top left corner, not its baseline, hence the step up by the
        // ascent.
        painter.drawStaticText(baseline - QPointF(0, m_ascent), m_names[size_t(i)]);
    }
}
