// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "figure/NamePlacement.h"
#include "figure/ViewMapping.h"

#include <QColor>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

// Draws a computed figure in layers, so that no fill hides a line or a mark: filled polygons,
// then outlines, then the points' marks, then their names. Line widths, marks and names grow
// with the view, so the figure reads the same on a laptop and on a whiteboard.
//
// Painting stays fast at whiteboard sizes: a side shared by two outlines of one colour is drawn
// once, as a flat-capped line (Qt's quick path) with a disc at each vertex for a round join,
// and a fill whose every side is outlined afterwards skips antialiasing, which the outline hides.
class FigurePainter
{
public:
    // The defaults are those of a view 450 pixels high, which metricsFor scales.
    struct Metrics {
        double line = 1;         // outlines in the default style
        double colouredLine = 2; // outlines with a colour of their own, like the red EFGH
        double mark = 2.5;       // radius of a point's mark
        double thickMark = 4;
        double nameGap = 3; // between a mark and its name
        int namePixels = 17;
    };
    static Metrics metricsFor(QSizeF viewSize);

    // Keeps a reference to `figure`, which must outlive the painter.
    explicit FigurePainter(const Figure& figure);

    void paint(QPainter& painter, QSizeF viewSize, const FigureGeometry& geometry,
               const ViewMapping& mapping);

    static QColor defaultInk() { return QColor(0, 0, 0); }

private:
    struct Fill {
        int polygon = -1;
        bool smooth = true; // some side has no outline over it
    };
    struct Outline {
        int polygon = -1;
        std::vector<std::pair<int, int>> sides; // not already drawn in this colour
        std::vector<int> joints;
    };

    QColor colourOf(const DrawingStyle& style) const;
    void prepareNames(int pixelSize);
    void paintFill(QPainter& painter, const Fill& fill);
    void paintOutline(QPainter& painter, const Outline& outline, const Metrics& metrics);

    const Figure& m_figure;
    NamePlacement m_placement;
    std::vector<Fill> m_fills;
    std::vector<Outline> m_outlines;
    std::vector<QPointF> m_atView; // each object's position in the view, mapped once a frame
    QPolygonF m_polygon;           // reused from one frame to the next
    QList<QLineF> m_lines;
    QRawFont m_face; // the embedded Liberation Sans, not whatever the system has by that name
    int m_preparedPixels = 0;
    std::vector<QGlyphRun> m_names; // each name's glyphs, from its baseline origin
    std::vector<QRectF> m_inkBoxes; // each name's ink, relative to its baseline origin
};
