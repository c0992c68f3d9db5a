// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/qt/FigurePainter.h"

#include "render/qt/FaceLibrary.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace
{

// A figure may run off to infinity (a chain of doublings does); whatever lies that far out
// is not drawn rather than handed to the rasteriser.
bool drawable(QPointF p)
{
    // The limit is in view pixels, since callers pass points already mapped to the view.
    constexpr double far = 1e9;
    return std::abs(p.x()) < far && std::abs(p.y()) < far; // false for NaN too
}

} // namespace

// The factor is 1 for a shorter side of 450 pixels. A 900 by 600 view gives 1.33, a side of 300 is
// held at 0.8, and beyond 2250 the factor stays at 5.
FigurePainter::Metrics FigurePainter::metricsFor(QSizeF viewSize)
{
    // The defaults follow the view's shorter side, within limits.
    const double k = std::clamp(std::min(viewSize.width(), viewSize.height()) / 450.0, 0.8, 5.0);
    const Metrics base;
    Metrics m;
    m.line = base.line * k;
    m.colouredLine = base.colouredLine * k;
    m.mark = base.mark * k;
    m.thickMark = base.thickMark * k;
    m.nameGap = base.nameGap * k;
    // A whole number of pixels lets prepareNames() tell by a plain comparison whether the glyphs
    // must be laid out again.
    m.namePixels = int(std::lround(base.namePixels * k));
    return m;
}

// Everything that depends on the figure alone is worked out here: which sides and joints to
// stroke, which fills need smoothing, and the brushes. What depends on the view's size or the
// points' positions waits for prepare().
FigurePainter::FigurePainter(const Figure& figure)
    : m_figure(figure), m_placement(figure), m_atView(size_t(figure.objects.size())),
      m_names(size_t(figure.objects.size())), m_inkBoxes(size_t(figure.objects.size())),
      m_baselines(size_t(figure.objects.size())), m_nameBoxes(size_t(figure.objects.size()))
{
    // Names are in the labels' face ("Arial", drawn in the embedded Liberation Sans), so that the
    // figure looks the same on a machine without that font.
    m_face = FaceLibrary::embeddedFace(QStringLiteral("Arial"), 16);

    // Sides and joints are told apart by colour, then by their points.
    using Colour = int; // -1: the default ink
    // With channels from 0 to 255 the packed value is never negative, so -1 cannot clash with a
    // real colour.
    auto colourKey = [](const DrawingStyle& style) {
        return style.colour
                   ? Colour(style.colour->red << 16 | style.colour->green << 8 | style.colour->blue)
                   : Colour(-1);
    };
    // The smaller index goes first, so that 3 to 5 and 5 to 3 are the same side.
    auto sideKey = [](int a, int b) { return std::pair(std::min(a, b), std::max(a, b)); };
    std::set<std::tuple<Colour, int, int>> drawnSides;
    std::set<std::pair<Colour, int>> drawnJoints;
    // Colour does not matter here: the fills only ask whether some outline runs along a side.
    std::set<std::pair<int, int>> outlinedSides;

    qsizetype longest = 0;
    // All outlines are gathered before any fill is looked at, since a fill's smoothing depends on
    // the complete set of outlined sides.
    for (int i = 0; i < figure.objects.size(); ++i) {
        const FigureObject& object = figure.objects[i];
        if (object.isPoint() || object.style.hidden || object.style.filled)
            continue;
        const QList<int>& vertices = object.construction.parents;
        const Colour colour = colourKey(object.style);
        Outline outline;
        outline.polygon = i;
        for (qsizetype v = 0; v < vertices.size(); ++v) {
            const auto [a, b] = sideKey(vertices[v], vertices[(v + 1) % vertices.size()]);
            outlinedSides.insert({a, b});
            // Only the first insertion of a side in a given colour succeeds, so neighbouring tiles
            // do not stroke their common side twice. A later outline may be left with few sides or
            // none.
            if (drawnSides.insert({colour, a, b}).second)
                outline.sides.emplace_back(a, b);
            // A joint becomes a disc as wide as the line, filling the notch that flat line ends
            // leave at a corner.
            if (drawnJoints.insert({colour, vertices[v]}).second)
                outline.joints.push_back(vertices[v]);
        }
        longest = std::max(longest, qsizetype(outline.sides.size()));
        m_outlines.push_back(std::move(outline));
    }
    for (int i = 0; i < figure.objects.size(); ++i) {
        const FigureObject& object = figure.objects[i];
        if (object.isPoint() || object.style.hidden || !object.style.filled)
            continue;
        const QList<int>& vertices = object.construction.parents;
        Fill fill;
        fill.polygon = i;
        fill.smooth = false;
        // One side without an outline is enough to smooth the fill. If all are outlined, the lines
        // painted later cover its jagged edges, and the cheaper drawing without antialiasing will
        // do.
        for (qsizetype v = 0; v < vertices.size(); ++v)
            fill.smooth |=
                !outlinedSides.contains(sideKey(vertices[v], vertices[(v + 1) % vertices.size()]));
        longest = std::max(longest, vertices.size());
        const QColor colour = colourOf(object.style);
        // A hairline of the fill's own colour closes the seams antialiasing leaves between tiles.
        fill.pen = fill.smooth ? QPen(colour, 1.0) : QPen(Qt::NoPen);
        fill.brush = QBrush(colour);
        m_fills.push_back(fill);
    }
    // Set before setBands(), which reserves each polygon buffer to this length.
    m_longest = longest;
    // paint() fills through band 0, so one buffer must exist from the start.
    setBands(1);

    // An upper bound on what addStrokes() appends, so that the list need not grow while frames are
    // prepared.
    int strokes = 0;
    // Outline brushes come first, then one for each object in figure order. addStrokes() computes
    // its brush indices from this layout.
    for (const Outline& outline : m_outlines) {
        m_brushes.emplace_back(colourOf(figure.objects[outline.polygon].style));
        strokes += int(outline.sides.size() + outline.joints.size());
    }
    for (const FigureObject& object : figure.objects) {
        m_brushes.emplace_back(colourOf(object.style));
        strokes += object.isPoint() ? 2 : 0; // its mark, and its name where drawn as one
    }
    m_pens.resize(m_outlines.size());
    m_strokes.reserve(size_t(strokes));
}

// Each band has its own polygon buffer, so fills of different bands do not overwrite one another's
// points. The number of buffers only grows, and must exceed any band index given to paintFills().
void FigurePainter::setBands(int bands)
{
    while (int(m_scratch.size()) < bands) {
        Scratch& scratch = m_scratch.emplace_back();
        scratch.polygon.reserve(m_longest);
    }
}

QColor FigurePainter::colourOf(const DrawingStyle& style) const
{
    if (!style.colour)
        return defaultInk();
    return QColor(style.colour->red, style.colour->green, style.colour->blue);
}

// Glyph runs and ink boxes depend on the pixel size alone, so dragging a point reuses them and
// only a new size rebuilds them.
void FigurePainter::prepareNames(int pixelSize)
{
    if (pixelSize == m_preparedPixels)
        return;
    m_preparedPixels = pixelSize;
    m_face.setPixelSize(pixelSize);
    for (size_t i = 0; i < m_names.size(); ++i) {
        const FigureObject& object = m_figure.objects[qsizetype(i)];
        if (!object.isPoint() || object.style.hidden)
            continue;
        const QList<quint32> glyphs = m_face.glyphIndexesForString(object.name);
        const QList<QPointF> advances =
            m_face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QRectF ink;
        QPointF pen;
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            positions.append(pen);
            // Ink is measured from the start of the baseline at (0, 0). Uniting with the initial
            // null rectangle yields the glyph's own box, so the origin is not drawn in.
            ink |= m_face.boundingRect(glyphs[g]).translated(pen);
            // value() gives a null advance if the list is shorter than the glyphs, where plain
            // indexing would run past its end.
            pen += advances.value(g);
        }
        m_names[i] = QGlyphRun();
        m_names[i].setRawFont(m_face);
        m_names[i].setGlyphIndexes(glyphs);
        m_names[i].setPositions(positions);
        m_inkBoxes[i] = ink;
    }
}

// Writes only to the painter and the scratch buffer given; the rest is read as prepare() left it.
void FigurePainter::paintFill(QPainter& painter, const Fill& fill, Scratch& scratch,
                              const QRectF& visible) const
{
    const FigureObject& polygon = m_figure.objects[fill.polygon];
    scratch.polygon.clear();
    for (int vertex : polygon.construction.parents) {
        const QPointF p = m_atView[size_t(vertex)];
        // One vertex too far out drops the whole polygon, as leaving out just that vertex would
        // change its shape.
        if (!drawable(p))
            return;
        scratch.polygon.append(p);
    }
    // A band leaves out what cannot touch its pixels, its hairline and antialiased edge included.
    if (visible.isValid() &&
        !scratch.polygon.boundingRect().adjusted(-2, -2, 2, 2).intersects(visible))
        return;
    // Set for each fill, since smooth and unsmoothed fills may follow one another in the list.
    painter.setRenderHint(QPainter::Antialiasing, fill.smooth);
    painter.setPen(fill.pen);
    painter.setBrush(fill.brush);
    painter.drawPolygon(scratch.polygon, Qt::OddEvenFill);
}

// Rebuilds the stroke list from the current view positions. The list's order is the painting
// order: outlines with their joints first, then the points' marks on top of them.
void FigurePainter::addStrokes()
{
    // Pens change with the line widths only.
    if (m_penWidths[0] != m_metrics.line || m_penWidths[1] != m_metrics.colouredLine) {
        m_penWidths[0] = m_metrics.line;
        m_penWidths[1] = m_metrics.colouredLine;
        for (size_t o = 0; o < m_outlines.size(); ++o) {
            const DrawingStyle& style = m_figure.objects[m_outlines[o].polygon].style;
            m_pens[o] =
                QPen(colourOf(style), style.colour ? m_metrics.colouredLine : m_metrics.line,
                     Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        }
    }
    m_strokes.clear();
    for (size_t o = 0; o < m_outlines.size(); ++o) {
        const Outline& outline = m_outlines[o];
        const double width = m_pens[o].widthF();
        for (const auto& [a, b] : outline.sides) {
            m_strokes.push_back({QLineF(m_atView[size_t(a)], m_atView[size_t(b)]), int(o), -1, 0});
        }
        for (int joint : outline.joints) {
            const QPointF p = m_atView[size_t(joint)];
            if (!drawable(p))
                continue;
            // A disc is a line of no length with pen -1, its centre at both ends. Half the line's
            // width as radius matches the stroke: 1.5 for a width of 3.
            m_strokes.push_back({QLineF(p, p), -1, int(o), width / 2});
        }
    }
    for (qsizetype i = 0; i < m_figure.objects.size(); ++i) {
        const FigureObject& object = m_figure.objects[i];
        if (!object.isPoint() || object.style.hidden)
            continue;
        const double radius = object.style.thickMark ? m_metrics.thickMark : m_metrics.mark;
        const QPointF p = m_atView[size_t(i)];
        if (!drawable(p))
            continue;
        // Object brushes follow the outline brushes: with 3 outlines, object 5 uses brush 8.
        m_strokes.push_back({QLineF(p, p), -1, int(m_outlines.size() + size_t(i)), radius});
    }
}

// A pen index of 0 or more means a line; otherwise the stroke is a disc filled with its brush.
void FigurePainter::drawStroke(QPainter& painter, const Stroke& style) const
{
    const QLineF& line = style.line;
    if (style.pen >= 0) {
        painter.setPen(m_pens[size_t(style.pen)]);
        painter.drawLine(line);
    } else {
        // An outline left over from the previous line would make the disc larger than its radius.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_brushes[size_t(style.brush)]);
        painter.drawEllipse(line.p1(), style.radius, style.radius);
    }
}

// Fills go first, lines cover their edges, and names come last so that nothing hides them. A
// caller that runs the steps itself must call prepare() before the others.
void FigurePainter::paint(QPainter& painter, QSizeF viewSize, const FigureGeometry& geometry,
                          const ViewMapping& mapping)
{
    prepare(viewSize, geometry, mapping);
    paintFills(painter, 0);
    paintLines(painter);
    paintNames(painter);
}

// The order matters: the metrics give the name size and pen widths, the view positions feed the
// strokes, and placing names needs the ink boxes, metrics and positions together.
void FigurePainter::prepare(QSizeF viewSize, const FigureGeometry& geometry,
                            const ViewMapping& mapping)
{
    m_viewSize = viewSize;
    m_metrics = metricsFor(viewSize);
    prepareNames(m_metrics.namePixels);
    for (size_t i = 0; i < m_atView.size(); ++i)
        m_atView[i] = mapping.toView(geometry.position(int(i)));
    addStrokes();
    placeNames(geometry);
}

// An invalid visible rectangle turns off the test that skips fills outside a band.
void FigurePainter::paintFills(QPainter& painter, int band, const QRectF& visible)
{
    Scratch& scratch = m_scratch[size_t(band)];
    for (const Fill& fill : m_fills)
        paintFill(painter, fill, scratch, visible);
}

void FigurePainter::paintLines(QPainter& painter)
{
    // The last fill may have left antialiasing off.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& stroke : m_strokes)
        drawStroke(painter, stroke);
}

void FigurePainter::placeNames(const FigureGeometry& geometry)
{
    const QRectF view(QPointF(), m_viewSize);
    for (int i = 0; i < m_figure.objects.size(); ++i) {
        const FigureObject& object = m_figure.objects[i];
        // Cleared every frame, because a null box tells paintNames() to skip the object; otherwise
        // a point gone too far out would keep its old name.
        m_nameBoxes[size_t(i)] = QRectF();
        if (!object.isPoint() || object.style.hidden)
            continue;
        const double radius = object.style.thickMark ? m_metrics.thickMark : m_metrics.mark;
        const QPointF point = m_atView[size_t(i)];
        if (!drawable(point))
            continue;
        const QPointF up = m_placement.direction(i, geometry);
        QPointF d(up.x(), -up.y()); // view y grows downwards
        const QRectF ink = m_inkBoxes[size_t(i)];
        // Push the name's ink out until the anchor lies on its edge facing the point.
        const auto inkAt = [&](QPointF towards) {
            const QPointF anchor = point + towards * (radius + m_metrics.nameGap);
            // Dividing by the larger component puts the anchor on the box's edge. For 20 by 10 ink
            // and direction (0.6, 0.8), the centre is (7.5, 5) from the anchor, so the top edge
            // passes through it.
            const double reach = std::max(std::abs(towards.x()), std::abs(towards.y()));
            const QPointF centre =
                anchor + QPointF(towards.x() * ink.width(), towards.y() * ink.height()) /
                             (2 * std::max(reach, 1e-9));
            return QRectF(centre - QPointF(ink.width() / 2, ink.height() / 2), ink.size());
        };
        // A point dragged to the edge keeps its name in view, on the other side.
        QRectF box = inkAt(d);
        // Each axis is mirrored on its own: a name that leaves only on the right moves to the left
        // and keeps its height.
        if (box.left() < view.left() || box.right() > view.right())
            d.setX(-d.x());
        if (box.top() < view.top() || box.bottom() > view.bottom())
            d.setY(-d.y());
        box = inkAt(d);
        // A name larger than the view is not clamped: the upper bound would fall below the lower
        // one, which std::clamp does not allow.
        if (box.width() <= view.width() && box.height() <= view.height())
            box.moveTo(std::clamp(box.left(), 0.0, view.width() - box.width()),
                       std::clamp(box.top(), 0.0, view.height() - box.height()));
        // The glyphs are drawn from the baseline's start, so the ink's own offset is taken off:
        // box centre (100, 50) and ink centre (5, -4) give (95, 54).
        m_baselines[size_t(i)] = box.center() - ink.center();
        // Never null for a name placed, even one of no ink.
        m_nameBoxes[size_t(i)] = box.isNull() ? QRectF(box.center(), QSizeF(1, 1)) : box;
    }
}

// Draws what placeNames() decided; polygons, hidden points and points too far out have null boxes.
void FigurePainter::paintNames(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_figure.objects.size(); ++i) {
        if (m_nameBoxes[size_t(i)].isNull())
            continue;
        painter.setPen(colourOf(m_figure.objects[i].style));
        painter.drawGlyphRun(m_baselines[size_t(i)], m_names[size_t(i)]);
    }
}
