// Figure units to view pixels: the frame's square fills the height and is centred across, in
// the whole view or in the part of it that the window shows.

#include "FigureFixture.h"
#include "figure/ViewMapping.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the conversion between figure units and pixels, in both directions and for many shapes of
// view. A ViewMapping is built from the stored figure's frame and either a size or a rectangle;
// toFigure and toView are then compared with positions worked out from the frame. The figure is
// ten units high, from ymax - 10 to ymax, and its centre lies at ymax - 5. Some tests ask only
// where the frame goes, others compute the named points and require them to be visible with a
// margin.
class TestFigureMapping : public QObject
{
    Q_OBJECT

private slots:
    // Views of the layout's shape (width 1.5 times the height), small to whiteboard-sized.
    void showsTheSquareAcrossTheHeight_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::newRow("smallest sensible") << QSizeF(150, 100);
        QTest::newRow("900 x 600") << QSizeF(900, 600);
        QTest::newRow("in a 3840 x 2160 window") << QSizeF(2100, 1400);
        QTest::newRow("fractional pixels") << QSizeF(1234.5, 823);
    }

    void showsTheSquareAcrossTheHeight()
    {
        QFETCH(QSizeF, view);
        const Frame frame = fixture::storedFigure().frame;
        const ViewMapping mapping(frame, view);
        const QPointF topLeft = mapping.toFigure(QPointF(0, 0));
        const QPointF bottomRight = mapping.toFigure(QPointF(view.width(), view.height()));
        // The top edge shows ymax and the bottom edge ymax - 10, whatever the size in pixels.
        QVERIFY(std::abs(topLeft.y() - frame.ymax) < 1e-9);
        QVERIFY(std::abs(bottomRight.y() - (frame.ymax - 10)) < 1e-9);
        // The width follows from the scale of the height: 900 x 600 shows 10 * 900 / 600 = 15
        // units across, 7.5 on each side of the frame's centre.
        const double widthShown = 10 * view.width() / view.height();
        QVERIFY(std::abs(topLeft.x() - ((frame.xmin + frame.xmax) / 2 - widthShown / 2)) < 1e-9);
        QVERIFY(std::abs(bottomRight.x() - topLeft.x() - widthShown) < 1e-9);
        // All four rows meet this exactly, 1234.5 x 823 included. The two limits are 15 units
        // apart.
        if (view.width() == 1.5 * view.height()) {
            QVERIFY(std::abs(topLeft.x() - -7.93103448276) < 1e-9);
            QVERIFY(std::abs(bottomRight.x() - 7.06896551724) < 1e-9);
        }
        // x grows to the right, y upwards
        QVERIFY(mapping.toView(QPointF(1, 0)).x() > mapping.toView(QPointF(0, 0)).x());
        QVERIFY(mapping.toView(QPointF(0, 1)).y() < mapping.toView(QPointF(0, 0)).y());
    }

    void everyNamedPointIsInViewAtTheStart_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"E", "F", "G", "H", "A", "B", "C", "D"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyNamedPointIsInViewAtTheStart()
    {
        QFETCH(QString, name);
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        for (QSizeF view : {QSizeF(150, 100), QSizeF(900, 600), QSizeF(2100, 1400)}) {
            const QPointF p =
                ViewMapping(figure.frame, view).toView(fixture::at(figure, geometry, name));
            // With room for a mark and a name around it.
            const double margin = view.height() / 50;
            // The margin is a fiftieth of the height. At 900 x 600 that is 12 pixels, so x must
            // lie between 12 and 888 and y between 12 and 588.
            QVERIFY2(QRectF(QPointF(), view).adjusted(margin, margin, -margin, -margin).contains(p),
                     qPrintable(u"%1 at %2, %3"_s.arg(name).arg(p.x()).arg(p.y())));
        }
    }

    // The part of the view the window shows: the layout's numbers may make the view wider than
    // a tall window, and it is the part inside that must show every point.
    void everyNamedPointIsInTheShownPartAtTheStart_data()
    {
        // Rectangles in view coordinates. Some start away from the origin, so a mapping that used
        // only their size would put the points in the wrong place.
        QTest::addColumn<QRectF>("part");
        QTest::newRow("the layout's shape") << QRectF(0, 0, 900, 600);
        QTest::newRow("right part of a view in a 796 x 1180 tile") << QRectF(690, 0, 792, 988);
        QTest::newRow("square") << QRectF(40, 40, 500, 500);
        QTest::newRow("between square and the layout's shape") << QRectF(0, 0, 1200, 1000);
        QTest::newRow("wider than the layout's shape") << QRectF(0, 0, 2000, 600);
        QTest::newRow("narrow strip") << QRectF(300, 0, 120, 900);
    }

    void everyNamedPointIsInTheShownPartAtTheStart()
    {
        QFETCH(QRectF, part);
        const Figure figure = fixture::storedFigure();
        const FigureGeometry geometry(figure);
        const ViewMapping mapping(figure.frame, part);
        // Taken from the shorter side, so that a narrow strip is not asked for too much: 120 x 900
        // gives 2.4 pixels.
        const double margin = std::min(part.width(), part.height()) / 50;
        for (const char* name : {"E", "F", "G", "H", "A", "B", "C", "D"}) {
            const QPointF p = mapping.toView(fixture::at(figure, geometry, QLatin1String(name)));
            QVERIFY2(part.adjusted(margin, margin, -margin, -margin).contains(p),
                     qPrintable(u"%1 at %2, %3"_s.arg(QLatin1String(name)).arg(p.x()).arg(p.y())));
        }
        // Centred in the part, and the same scale across and down.
        const Frame& frame = figure.frame;
        QVERIFY(fixture::near(
            mapping.toView(QPointF((frame.xmin + frame.xmax) / 2, frame.ymax - 5)), part.center()));
        // One unit right and one unit up. With equal scales the two parts cancel, since y runs
        // downwards in the view: at 900 x 600 the step is (60, -60).
        const QPointF unit = mapping.toView(QPointF(1, 1)) - mapping.toView(QPointF(0, 0));
        QVERIFY(std::abs(unit.x() + unit.y()) < 1e-9);
    }

    void aWholeViewMapsAsItsSize()
    {
        const Frame frame = fixture::storedFigure().frame;
        // Giving a size must mean the same as giving a rectangle of that size at the origin.
        const ViewMapping whole(frame, QSizeF(1017, 678));
        const ViewMapping part(frame, QRectF(0, 0, 1017, 678));
        for (QPointF p : {QPointF(-6.84359053657, 1.32773439513), QPointF(3, -2)})
            QCOMPARE(whole.toView(p), part.toView(p));
    }

    void narrowViewsShowTheWholeSquare_data()
    {
        QTest::addColumn<QSizeF>("view");
        // In these views the height no longer decides the scale: at 300 x 500, filling the height
        // would take 50 pixels a unit and show only 6 units across.
        QTest::newRow("square, as created") << QSizeF(156, 156);
        QTest::newRow("taller than wide") << QSizeF(300, 500);
    }

    void narrowViewsShowTheWholeSquare()
    {
        QFETCH(QSizeF, view);
        const Frame frame = fixture::storedFigure().frame;
        const ViewMapping mapping(frame, view);
        const QRectF shown(QPointF(), view);
        // Two opposite corners are enough to place the whole square. The rectangle is widened by
        // 1e-9 because a corner may fall right on the edge of the view.
        for (QPointF corner :
             {QPointF(frame.xmin, frame.ymax), QPointF(frame.xmax, frame.ymax - 10)})
            QVERIFY(shown.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(mapping.toView(corner)));
        QVERIFY(
            fixture::near(mapping.toView(QPointF((frame.xmin + frame.xmax) / 2, frame.ymax - 5)),
                          shown.center()));
    }

    void roundTrips()
    {
        const ViewMapping mapping(fixture::storedFigure().frame, QSizeF(1017, 678));
        // The last point lies far outside the view, so neither direction may clamp its result.
        for (QPointF p : {QPointF(-6.84359053657, 1.32773439513), QPointF(0, 0), QPointF(123, -45)})
            QVERIFY(fixture::near(mapping.toFigure(mapping.toView(p)), p, 1e-12));
    }

    void anEmptyViewMapsToTheFrameCentre()
    {
        const Frame frame = fixture::storedFigure().frame;
        // A view with no size gives no scale to divide by; the answer must still be a usable
        // point, the centre of the frame.
        const ViewMapping mapping(frame, QSizeF(0, 0));
        const QPointF p = mapping.toFigure(QPointF(10, 10));
        QVERIFY(fixture::near(p, QPointF((frame.xmin + frame.xmax) / 2, frame.ymax - 5)));
    }
};

QTEST_APPLESS_MAIN(TestFigureMapping)
#include "tst_figure_mapping.moc"
