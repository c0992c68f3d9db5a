// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The background left out under opaque fills gives the very pixels of a background painted
// everywhere, whatever the fills' shapes, and leaves out most of what a fill covers.

#include "figure/UncoveredBackground.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using Polygons = QList<QPolygonF>;

namespace
{

const QColor back(255, 251, 240);
const QColor tile(192, 255, 192);

// Paints the fills over a background made in one of two ways: a plain rectangle, or one with holes
// left where the fills will come. The fills are drawn alike in both, so a difference between the
// images comes from the background.
QImage painted(QSize size, qreal dpr, const Polygons& fills, bool withHoles)
{
    // The device size is rounded: 201 by 151 at ratio 1.25 is 251.25 by 188.75, which gives an
    // image of 251 by 189 whose edges do not meet the view's exactly.
    QImage image(size * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::red); // shows through wherever nothing is painted
    QPainter painter(&image);
    const QRect view(QPoint(), size);
    if (withHoles) {
        UncoveredBackground background;
        // The order matters: begin() sets the view and ratio, the fills are then told, and paint()
        // comes before the fills are drawn, as it puts the back colour around them.
        background.begin(view, dpr);
        for (const QPolygonF& p : fills)
            background.addOpaqueFill(p);
        background.paint(painter, back);
    } else {
        painter.fillRect(view, back);
    }
    // Without antialiasing a pixel is either wholly the tile's or not touched. A blended edge
    // would mix in what lies under it, and the red of a hole would show.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    for (const QPolygonF& p : fills)
        painter.drawPolygon(p, Qt::OddEvenFill);
    return image;
}

} // namespace

class UncoveredBackgroundTest : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsABackgroundEverywhere_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<Polygons>("fills");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QPolygonF quad({{20.3, 10.7}, {180.2, 30.1}, {150.9, 140.4}, {30.6, 120.5}});
        QTest::newRow("convex quadrilateral") << QSize(200, 150) << 1.0 << Polygons{quad};
        QTest::newRow("at ratio 1.25, odd size") << QSize(201, 151) << 1.25 << Polygons{quad};
        QTest::newRow("at ratio 1.5") << QSize(200, 150) << 1.5 << Polygons{quad};
        QTest::newRow("at ratio 2") << QSize(200, 150) << 2.0 << Polygons{quad};
        QTest::newRow("two tiles sharing a side")
            << QSize(200, 150) << 1.0
            << Polygons{QPolygonF({{10, 10}, {100.5, 12}, {90, 140}, {15, 130}}),
                        QPolygonF({{100.5, 12}, {190, 20}, {185, 145}, {90, 140}})};
        QTest::newRow("overlapping tiles")
            << QSize(200, 150) << 1.0
            << Polygons{quad, QPolygonF({{60, 20}, {195, 60}, {120, 148}, {50, 90}})};
        // The sides cross at (100, 75). By the odd-even rule the triangles left and right of it
        // are filled, while those above and below are not and need the background.
        QTest::newRow("crossed quadrilateral")
            << QSize(200, 150) << 1.0
            << Polygons{QPolygonF({{20, 20}, {180, 130}, {180, 20}, {20, 130}})};
        // The notch reaches down to (100, 70), so a point such as (100, 40) lies between the outer
        // corners but outside the fill.
        QTest::newRow("concave dart")
            << QSize(200, 150) << 1.0
            << Polygons{QPolygonF({{20, 20}, {100, 70}, {180, 20}, {100, 140}})};
        // Only 1.2 high at its left end and 1.5 at its right, so there is hardly a whole pixel to
        // leave out.
        QTest::newRow("thin sliver")
            << QSize(200, 150) << 1.0
            << Polygons{QPolygonF({{10, 50}, {190, 51.5}, {190, 53}, {10, 51.2}})};
        // Its corners lie beyond the view, but its top side crosses the view's top edge at x =
        // 192, leaving a thin wedge in the right corner that still needs the background.
        QTest::newRow("running off the view")
            << QSize(200, 150) << 1.0
            << Polygons{QPolygonF({{-80, -40}, {260, 10}, {230, 190}, {-50, 170}})};
        QTest::newRow("three points in a line")
            << QSize(200, 150) << 1.0 << Polygons{QPolygonF({{10, 10}, {100, 75}, {190, 140}})};
        // The sound quadrilateral after it checks that a fill with a bad vertex does not spoil the
        // next.
        QTest::newRow("a vertex not a number")
            << QSize(200, 150) << 1.0
            << Polygons{QPolygonF({{10, 10}, {nan, 75}, {190, 140}, {20, 130}}), quad};
    }

    void samePixelsAsABackgroundEverywhere()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, dpr);
        QFETCH(Polygons, fills);
        const QImage want = painted(size, dpr, fills, false);
        const QImage got = painted(size, dpr, fills, true);
        QCOMPARE(got, want);
    }

    void leavesOutMostOfAConvexTile()
    {
        // The point of it: pixels under a tile are painted once, not twice.
        const QPolygonF tilePolygon({{20, 10}, {180, 30}, {150, 140}, {30, 120}});
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        UncoveredBackground background;
        background.begin(image.rect(), 1);
        background.addOpaqueFill(tilePolygon);
        background.paint(painter, back);
        painter.end();
        // The tile itself is not drawn in this test, so a pixel still red is one the background
        // left out.
        int left = 0, inside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel counts as inside when its centre is, hence the half added to both
                // coordinates.
                if (!tilePolygon.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill))
                    continue;
                ++inside;
                left += image.pixelColor(x, y) == QColor(Qt::red);
            }
        }
        // The tenth allowed is for pixels painted although the tile covers them. The comparison is
        // strict, so a tile with no pixel inside fails too, as 0 is not above 0.
        QVERIFY2(left > inside * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(left).arg(inside)));
    }
};

QTEST_MAIN(UncoveredBackgroundTest)
#include "tst_uncovered_background.moc"
