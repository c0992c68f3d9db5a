// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"
#include "figure/NamePlacement.h"
#include "figure/ViewMapping.h"

#include <QBrush>
#include <QColor>
#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPen>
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

    // The same in steps, for a view painted on several threads: prepare() the frame on the
    // user-interface thread; paintFills() in bands of rows, each with its own index (below
    // the count setBands() raises it to); then, on the user-interface thread alone, the lines
    // over the whole view, since Qt's quick path for wide lines cuts a line at the clip before
    // rasterising it, and a band's edge would move its antialiased pixels, and the names, whose
    // glyphs come from a font of that thread. The bands read the figure and write nothing
    // shared but their pixels.
    void prepare(QSizeF viewSize, const FigureGeometry& geometry, const ViewMapping& mapping);
    // `visible`: what the band shows, in the view's pixels; invalid for all of it.
    void paintFills(QPainter& painter, int band, const QRectF& visible = {});
    // All the lines, in order, over the fills.
    void paintLines(QPainter& painter);
    // The names, over the lines, on the thread that owns the face.
    void paintNames(QPainter& painter);
    void setBands(int bands);

    static QColor defaultInk() { return QColor(0, 0, 0); }

private:
    struct Fill {
        int polygon = -1;
        bool smooth = true; // some side has no outline over it
        QPen pen;           // made once, so that no band makes its own every frame
        QBrush brush;
    };
    struct Outline {
        int polygon = -1;
        std::vector<std::pair<int, int>> sides; // not already drawn in this colour
        std::vector<int> joints;
    };

    QColor colourOf(const DrawingStyle& style) const;
    void prepareNames(int pixelSize);
    // Each band's own buffers, reused from one frame to the next.
    struct Scratch {
        QPolygonF polygon;
    };
    void paintFill(QPainter& painter, const Fill& fill, Scratch& scratch,
                   const QRectF& visible) const;
    // A side with its outline's pen, or a disc (a joint, a point's mark), in drawing order.
    struct Stroke {
        QLineF line;  // a disc's centre is its p1()
        int pen = -1; // into m_pens, for a side; -1 for a disc
        int brush = -1;
        double radius = 0;
    };
    void placeNames(const FigureGeometry& geometry);
    void addStrokes();
    void drawStroke(QPainter& painter, const Stroke& stroke) const;

    const Figure& m_figure;
    NamePlacement m_placement;
    std::vector<Fill> m_fills;
    std::vector<Outline> m_outlines;
    std::vector<QPointF> m_atView; // each object's position in the view, mapped once a frame
    Metrics m_metrics;             // of the frame prepared
    QSizeF m_viewSize;
    qsizetype m_longest = 0; // vertices of the largest polygon
    std::vector<Scratch> m_scratch;
    std::vector<QBrush> m_brushes; // each outline's, then each point's
    std::vector<QPen> m_pens;      // each outline's, for the line widths of m_penWidths
    double m_penWidths[2] = {0, 0};
    std::vector<Stroke> m_strokes; // the frame's sides, joints and marks, in order
    QRawFont m_face; // the embedded Liberation Sans, not whatever the system has by that name
    int m_preparedPixels = 0;
    std::vector<QGlyphRun> m_names;   // each name's glyphs, from its baseline origin
    std::vector<QRectF> m_inkBoxes;   // each name's ink, relative to its baseline origin
    std::vector<QPointF> m_baselines; // of the frame prepared, in the view
    std::vector<QRectF> m_nameBoxes;  // each name's ink there; null for none drawn
};
