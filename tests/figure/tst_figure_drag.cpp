// Catching and dragging free points, and where the points' names stand.

#include "FigureFixture.h"
#include "figure/FreePointDrag.h"
#include "figure/NamePlacement.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{

// Exercises catching, dragging and name placement on a view of fixed size, without any widget.
// Positions pass between two systems: FigureGeometry holds figure coordinates, and ViewMapping
// turns them into the view pixels in which pointers, radius and bounds are given. A drag test
// finds a point, calls begin with the grab position, then moveTo, and reads the result back from
// the geometry that moveTo changed. The name tests ask NamePlacement for a direction in figure
// coordinates, where y grows upwards.
const QSizeF view(900, 600);
// The catching distance in view pixels, passed to pointAt.
constexpr double radius = 24;

} // namespace

class TestFigureDrag : public QObject
{
    Q_OBJECT

private slots:
    void catchesTheNearestVisibleFreePoint_data()
    {
        QTest::addColumn<QString>("near");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QString>("caught");
        QTest::newRow("right on E") << u"E"_s << QPointF(0, 0) << u"E"_s;
        // The offset of 23.5 pixels lies within the radius of 24; the next row's 24.5 lies beyond
        // it.
        QTest::newRow("just inside the radius") << u"G"_s << QPointF(0, radius - 0.5) << u"G"_s;
        QTest::newRow("just outside the radius") << u"G"_s << QPointF(radius + 0.5, 0) << QString();
        QTest::newRow("nearer F than E") << u"F"_s << QPointF(-20, 0) << u"F"_s;
        // B is computed from other points, so even a pointer exactly on it catches nothing.
        QTest::newRow("on B, a constructed point") << u"B"_s << QPointF(0, 0) << QString();
        // Seventy pixels left of B the pointer is within 24 of A, which is free. A constructed
        // point nearby does not block the catch.
        QTest::newRow("near B, A within reach") << u"B"_s << QPointF(-70, 0) << u"A"_s;
    }

    void catchesTheNearestVisibleFreePoint()
    {
        QFETCH(QString, near);
        QFETCH(QPointF, offset);
        QFETCH(QString, caught);
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        const ViewMapping mapping(figure.frame, view);
        const QPointF at = mapping.toView(fixture::at(figure, geometry, near)) + offset;
        const int found = FreePointDrag::pointAt(figure, geometry, mapping, at, radius);
        // A negative index means nothing was caught and becomes the empty name the table uses for
        // that case.
        QCOMPARE(found < 0 ? QString() : figure.objects[found].name, caught);
    }

    void aHiddenFreePointCannotBeCaught()
    {
        // The smallest figure that shows the rule: P is free and the pointer is placed exactly on
        // it, so its hidden style alone can account for the result -1.
        const Figure figure = fixture::read(fixture::joined({
            u"Figure GP0"_s,
            u"Numéro de version: 2"_s,
            u"Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5"_s,
            u"P point libre"_s,
            u"   Objet libre P, paramètres: 0, 0"_s,
            u"   Objet dessinable P, particularités: non dessiné"_s,
            u"Fin de la figure"_s,
        }));
        const FigureGeometry geometry(figure);
        const ViewMapping mapping(figure.frame, view);
        QCOMPARE(FreePointDrag::pointAt(figure, geometry, mapping, mapping.toView(QPointF(0, 0)),
                                        radius),
                 -1);
    }

    void dragKeepsTheGrabOffsetAndStaysInBounds_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("expected"); // where E ends up, in view pixels
        // With a view of 900 by 600 the bounds run from 5 to 895 across and from 5 to 595 down.
        // The tested slot builds the same rectangle, and the two must stay equal.
        const QRectF bounds = QRectF(QPointF(), view).adjusted(5, 5, -5, -5);
        // E is grabbed 10 pixels left of its centre, so it stays 10 pixels right of the pointer.
        QTest::newRow("inside") << QPointF(300, 200) << QPointF(310, 200);
        // The axes are limited separately: x stops at 5 while y keeps the pointer's 200.
        QTest::newRow("past the left edge") << QPointF(-50, 200) << QPointF(bounds.left(), 200);
        QTest::newRow("past the bottom right corner")
            << QPointF(2000, 900) << QPointF(bounds.right(), bounds.bottom());
        // The top edge itself is allowed, so y = 5 is kept and x gets the usual 10 pixels: 100
        // becomes 110.
        QTest::newRow("up to the top edge") << QPointF(100, 5) << QPointF(110, 5);
        QTest::newRow("far beyond any screen")
            << QPointF(1e300, -1e300) << QPointF(bounds.right(), bounds.top());
        // A pointer with no place leaves E where it was.
        const Figure figure = fixture::storedFigure();
        // The expected place is E's stored position in view pixels. One coordinate that is not
        // finite discards the whole move, including the other, valid coordinate.
        const QPointF e = ViewMapping(figure.frame, view)
                              .toView(fixture::at(figure, FigureGeometry(figure), u"E"_s));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("not a number") << QPointF(nan, 200) << e;
        QTest::newRow("infinite") << QPointF(300, std::numeric_limits<double>::infinity()) << e;
    }

    void dragKeepsTheGrabOffsetAndStaysInBounds()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, expected);
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        const ViewMapping mapping(figure.frame, view);
        const int e = fixture::index(figure, u"E"_s);
        // Taking hold 10 pixels left of E gives an offset of +10 in x, which moveTo adds to each
        // pointer: (300, 200) puts E at (310, 200).
        const QPointF grab = mapping.toView(geometry.position(e)) - QPointF(10, 0);
        FreePointDrag drag;
        drag.begin(e, grab, geometry, mapping);
        QVERIFY(drag.isActive());
        drag.moveTo(pointer, QRectF(QPointF(), view).adjusted(5, 5, -5, -5), mapping, geometry);
        // The position is mapped back to pixels before comparing, so the tolerance allows for
        // rounding on the way there and back.
        QVERIFY(fixture::near(mapping.toView(geometry.position(e)), expected, 1e-9));
        // The figure followed: B is still F moved by EA.
        QVERIFY(fixture::near(fixture::at(figure, geometry, u"B"_s),
                              fixture::at(figure, geometry, u"F"_s) +
                                  fixture::at(figure, geometry, u"A"_s) - geometry.position(e)));
        drag.end();
        QVERIFY(!drag.isActive());
    }

    void boundsTooSmallForAMarkKeepThePointAtTheirCentre()
    {
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        // Six pixels off each side of a width of 10 leave left = 6 and right = 4, a rectangle
        // turned inside out in x. Its height, from 6 to 34, is still usable.
        const QSizeF tiny(10, 40);
        const ViewMapping mapping(figure.frame, tiny);
        const int e = fixture::index(figure, u"E"_s);
        FreePointDrag drag;
        drag.begin(e, mapping.toView(geometry.position(e)), geometry, mapping);
        const QRectF bounds = QRectF(QPointF(), tiny).adjusted(6, 6, -6, -6); // 6 px marks
        drag.moveTo(QPointF(-300, 900), bounds, mapping, geometry);
        // Both axes go to the centre, (5, 20), although y alone could have been limited to 34.
        QVERIFY(fixture::near(mapping.toView(geometry.position(e)), QPointF(5, 20), 1e-9));
    }

    void namesFollowTheirAttributes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("direction");
        // Directions have length 1, so a diagonal has two components of √0.5, about 0.707.
        const double d = std::sqrt(0.5);
        QTest::newRow("E below left") << u"E"_s << QPointF(-d, -d);
        QTest::newRow("F below right") << u"F"_s << QPointF(d, -d);
        QTest::newRow("G above") << u"G"_s << QPointF(0, 1);
    }

    void namesFollowTheirAttributes()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, direction);
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        const NamePlacement placement(figure);
        QVERIFY(fixture::near(placement.direction(fixture::index(figure, name), geometry),
                              direction, 1e-12));
    }

    // A name without attributes stands outside its point's corner and clear of every edge.
    void otherNamesStandOutsideAndClearOfEdges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("polygon");
        QTest::addColumn<bool>("crossed");
        // Each name is tried in the stored shape and again with G and H moved. The polygon column
        // names the one whose corner the point is: p01 for A to D, p for H.
        for (bool crossed : {false, true}) {
            for (const char* name : {"A", "B", "C", "D"})
                QTest::addRow("%s%s", name, crossed ? " ABCD crossed" : "")
                    << QString::fromLatin1(name) << u"p01"_s << crossed;
            QTest::addRow("H%s", crossed ? " EFGH crossed" : "") << u"H"_s << u"p"_s << crossed;
        }
    }

    void otherNamesStandOutsideAndClearOfEdges()
    {
        QFETCH(QString, name);
        QFETCH(QString, polygon);
        QFETCH(bool, crossed);
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        if (crossed) {
            // The geometry moves while the figure keeps its stored values, so the placement has to
            // work from the geometry's current positions.
            geometry.moveFreePoint(fixture::index(figure, u"G"_s), QPointF(-7.6, 0.4));
            geometry.moveFreePoint(fixture::index(figure, u"H"_s), QPointF(-4.8, 3.2));
        }
        const NamePlacement placement(figure);
        const int point = fixture::index(figure, name);
        const QPointF here = geometry.position(point);
        const QPointF d = placement.direction(point, geometry);
        // Later steps rely on the unit length: the probe distance, and the cosine that divides by
        // the edge's length alone.
        QVERIFY(std::abs(std::hypot(d.x(), d.y()) - 1) < 1e-12);

        // Outside: a short step along d leaves the polygon.
        QList<QPointF> corner = fixture::vertices(figure, geometry, polygon);
        // The step is 0.05 in figure units, short enough to test the surroundings of the corner
        // rather than the far side of the polygon.
        const QPointF probe = here + 0.05 * d;
        // Counts the sides crossed by a ray running right from the probe; an even count means
        // outside. This rule also works for a polygon that crosses itself.
        int crossings = 0;
        for (qsizetype i = 0; i < corner.size(); ++i) {
            const QPointF a = corner[i], b = corner[(i + 1) % corner.size()];
            // Comparing with > on both ends counts a corner at the probe's height once, not twice.
            // It also passes over horizontal sides, so the division by b.y() - a.y() never meets
            // zero.
            if ((a.y() > probe.y()) != (b.y() > probe.y()) &&
                probe.x() < a.x() + (probe.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
                ++crossings;
        }
        QVERIFY2(crossings % 2 == 0, "the name stands inside the point's own polygon");

        // Clear of every drawn edge at the point by a fair angle.
        for (const FigureObject& object : figure.objects) {
            // What remains are the drawn polygons, whose parents are their corners in order.
            if (object.isPoint() || object.style.hidden)
                continue;
            const QList<int>& v = object.construction.parents;
            for (qsizetype i = 0; i < v.size(); ++i) {
                if (v[i] != point)
                    continue;
                // The two neighbours along the outline, wrapping round at the ends: in a polygon
                // of four, corner 0 has neighbours 1 and 3. Adding v.size() - 1 avoids a negative
                // index.
                for (int other : {v[(i + 1) % v.size()], v[(i + v.size() - 1) % v.size()]}) {
                    const QPointF e = geometry.position(other) - here;
                    const double cosine = QPointF::dotProduct(e, d) / std::hypot(e.x(), e.y());
                    // The cosine shrinks as the angle grows, so staying below cos 15°, about
                    // 0.966, means more than 15 degrees between name and edge.
                    QVERIFY2(cosine < std::cos(qDegreesToRadians(15.0)),
                             qPrintable(u"the name lies along the edge to "_s +
                                        figure.objects[other].name));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestFigureDrag)
#include "tst_figure_drag.moc"
