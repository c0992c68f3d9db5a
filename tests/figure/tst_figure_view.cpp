// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure view as the pupil meets it: drawn at the size it is given, dragged with the
// mouse, put back with R.

#include "FigureFixture.h"
#include "PointerEvents.h"
#include "figure/qt/FigureView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

// In hexadecimal the number is F0FBFF: blue F0 = 240, green FB = 251, red FF = 255. Tests compare
// pixels with it exactly, so it must match the default settings.
const QColor background(255, 251, 240); // backcolor 15793151 as 0x00BBGGRR

using pointer::drag;
using pointer::mouse;

// Wraps object lines in the head and the closing line of a description, so that a test writes only
// the objects it is about. At the 900 x 600 of Viewed, the height from -5 to 5 gives 60 pixels a
// unit, and x runs from -7.5 to 7.5.
QString description(const QStringList& objects)
{
    return fixture::joined(QStringList{u"Figure GP0"_s, u"Numéro de version: 2"_s,
                                       u"Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5"_s} +
                           objects + QStringList{u"Fin de la figure"_s});
}

// Counts the pixels that differ at all from the background in a square of 2 * reach + 1 a side, so
// faint antialiased edges count too. The square must lie within the image: outside it QImage
// returns an invalid colour, which would be counted as ink.
int inkAround(const QImage& image, QPoint centre, int reach)
{
    int ink = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            ink += image.pixelColor(x, y) != background;
    }
    return ink;
}

class Viewed
{
public:
    // The pixel positions written out in the tests, such as drag targets and the middle at (450,
    // 300), rely on this default size.
    explicit Viewed(const FigureViewSettings& settings = {}, QSize size = QSize(900, 600))
        : view(settings)
    {
        view.resize(size);
    }

    // Where the point is now, in view pixels. The position is read unchecked, so the name must
    // have one; call it again after a drag or a resize, as the result does not follow the point.
    QPointF at(const QString& name) const
    {
        return view.mapping().toView(*view.pointPosition(name));
    }
    // grab() paints the view without its being shown. Converting to RGB32 gives each test the same
    // opaque format to compare colours in.
    QImage image() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    FigureView view;
};

} // namespace

class TestFigureView : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheStoredFigure()
    {
        const FigureViewSettings settings;
        QCOMPARE(settings.textedelafigure.size(), 6364);
        QCOMPARE(settings.backcolor, 15793151);
        Viewed v;
        QVERIFY(!v.view.readError());
        // The start is checked in figure coordinates, so it does not depend on the size of the
        // view.
        QCOMPARE(*v.view.pointPosition(u"E"_s), QPointF(-6.84359053657, 1.32773439513));
        QCOMPARE(v.view.accessibleName(), u"Figure"_s);
    }

    void reportsTheGeometryItIsGiven_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("as created, a square") << QRect(219, 95, 156, 156);
        QTest::newRow("as laid out") << QRect(40, 120, 900, 600);
        QTest::newRow("odd sizes") << QRect(3, 7, 901, 601);
        QTest::newRow("one pixel") << QRect(0, 0, 1, 1);
        QTest::newRow("whiteboard") << QRect(96, 300, 2100, 1400);
    }

    void reportsTheGeometryItIsGiven()
    {
        QFETCH(QRect, geometry);
        // As a child the view has its geometry relative to this window, and no window manager can
        // adjust it; a top-level view might not get the one-pixel size.
        QWidget window;
        FigureView view(FigureViewSettings{}, &window);
        view.setGeometry(geometry);
        QCOMPARE(view.geometry(), geometry);
        view.grab(); // and paints at that size
    }

    void dragMovesTheFreePointAndTheFigureFollows()
    {
        Viewed v;
        const QPointF target(320, 420);
        drag(&v.view, v.at(u"E"_s), target);
        QVERIFY(fixture::near(v.at(u"E"_s), target, 1e-9));
        const QPointF e = *v.view.pointPosition(u"E"_s);
        const QPointF a = *v.view.pointPosition(u"A"_s);
        // ABCD is tied to the free points by D = H + A - E, so moving E alone must move D by the
        // opposite amount.
        QVERIFY(
            fixture::near(*v.view.pointPosition(u"D"_s), *v.view.pointPosition(u"H"_s) + a - e));
        const QColor mark = v.image().pixelColor(target.toPoint());
        QCOMPARE(mark, QColor(255, 0, 0));
    }

    void repaintsWhileTheDragGoesOn()
    {
        Viewed v;
        v.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.view));
        // Sees each event before the view does and counts the paints; returning false lets the
        // event go on to the view. Being declared after v, it is destroyed first, and Qt then
        // drops it as a filter.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        v.view.installEventFilter(&counter);
        const QPointF g = v.at(u"G"_s);
        // The events are sent one at a time, with the drag left open between them, so that
        // painting can be checked before the release. The first button argument is what is held,
        // the last what changed.
        mouse(&v.view, QEvent::MouseButtonPress, g, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step) {
            const int before = counter.paints;
            // Each step is measured from the starting place g, not from the step before: (15, 10),
            // (30, 20), then (45, 30), where the button is released.
            mouse(&v.view, QEvent::MouseMove, g + QPointF(15 * step, 10 * step), Qt::LeftButton);
            // A repaint may come only when the event loop runs, so this keeps it running until the
            // count rises. Waiting at each step matters because Qt may merge several update
            // requests into one paint.
            QTRY_VERIFY(counter.paints > before);
            QVERIFY(fixture::near(v.at(u"G"_s), g + QPointF(15 * step, 10 * step), 1e-9));
        }
        mouse(&v.view, QEvent::MouseButtonRelease, g + QPointF(45, 30), Qt::NoButton,
              Qt::LeftButton);
    }

    // Only a free point moves, whether the pupil drags it or the window moves it by name; a
    // drag that starts on any other point catches nothing.
    void onlyFreePointsMove_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("free");
        QTest::newRow("free point E") << u"E"_s << true;
        QTest::newRow("free point A") << u"A"_s << true;
        QTest::newRow("B, constructed and shown") << u"B"_s << false;
        QTest::newRow("a05, constructed and hidden") << u"a05"_s << false;
        QTest::newRow("a04, constructed and hidden") << u"a04"_s << false;
        QTest::newRow("tile p01") << u"p01"_s << false;
        QTest::newRow("frame Roxy") << u"Roxy"_s << false;
        QTest::newRow("unknown name") << u"Z"_s << false;
    }

    void onlyFreePointsMove()
    {
        QFETCH(QString, name);
        QFETCH(bool, free);
        Viewed v;
        // A name without a position cannot be dragged; for it only the refusal by moveFreePoint()
        // below is checked.
        if (v.view.pointPosition(name)) {
            const QPointF before = *v.view.pointPosition(name);
            const QPointF target = v.at(name) + QPointF(-30, 80);
            drag(&v.view, v.at(name), target);
            if (free)
                QVERIFY(fixture::near(v.at(name), target, 1e-9));
            else
                QCOMPARE(*v.view.pointPosition(name), before);
        }
        // The return value tells whether the name was that of a free point, so it must agree with
        // the column for refused names as well.
        QCOMPARE(v.view.moveFreePoint(name, QPointF(1.5, -2)), free);
        if (free)
            QCOMPARE(*v.view.pointPosition(name), QPointF(1.5, -2));
    }

    void aDraggedPointStaysInsideTheView_data()
    {
        QTest::addColumn<QPointF>("target");
        QTest::newRow("far to the left") << QPointF(-400, 300);
        QTest::newRow("above the top right corner") << QPointF(1500, -300);
        QTest::newRow("below the bottom") << QPointF(450, 5000);
    }

    void aDraggedPointStaysInsideTheView()
    {
        QFETCH(QPointF, target);
        Viewed v;
        drag(&v.view, v.at(u"H"_s), target);
        const QPointF h = v.at(u"H"_s);
        // QRectF counts its edges as inside, so a point stopped exactly at x = 900 or y = 600
        // passes.
        QVERIFY2(QRectF(v.view.rect()).contains(h), qPrintable(u"%1, %2"_s.arg(h.x()).arg(h.y())));
        // ... and can be caught again from where it was left.
        drag(&v.view, h, QPointF(200, 200));
        QVERIFY(fixture::near(v.at(u"H"_s), QPointF(200, 200), 1e-9));
    }

    void showsAHandOverADraggablePoint_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("shape");
        QTest::newRow("over E") << u"E"_s << QPointF() << int(Qt::OpenHandCursor);
        // The offset is about 11.3 pixels long (the root of 8 * 8 + 8 * 8), so the reach for
        // catching a point cannot be made smaller than that without failing here.
        QTest::newRow("close to A") << u"A"_s << QPointF(8, -8) << int(Qt::OpenHandCursor);
        QTest::newRow("over C, constructed") << u"C"_s << QPointF() << int(Qt::ArrowCursor);
        QTest::newRow("far from any point") << u"G"_s << QPointF(0, 200) << int(Qt::ArrowCursor);
    }

    void showsAHandOverADraggablePoint()
    {
        QFETCH(QString, over);
        QFETCH(QPointF, offset);
        QFETCH(int, shape);
        Viewed v;
        // No button is held, so these moves only hover. Without the first one, the arrow rows
        // would pass even if the view never changed its cursor.
        mouse(&v.view, QEvent::MouseMove, v.at(u"E"_s), Qt::NoButton); // start from a hand ...
        mouse(&v.view, QEvent::MouseMove, v.at(over) + offset, Qt::NoButton);
        QCOMPARE(int(v.view.cursor().shape()), shape); // ... so that leaving it shows too
    }

    void keyRGivesBackTheStartExactly_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("resets");
        QTest::newRow("r") << int(Qt::NoModifier) << true;
        QTest::newRow("R") << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+R is not R") << int(Qt::ControlModifier) << false;
    }

    void keyRGivesBackTheStartExactly()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, resets);
        const Figure figure = fixture::storedFigure();
        // The reference is computed from the stored description apart from the view, so it cannot
        // be changed by what is done to the view.
        const FigureGeometry start(figure);
        Viewed v;
        // Three free points are displaced, two by dragging and one by name, so the reset has to
        // undo both ways of moving.
        drag(&v.view, v.at(u"A"_s), QPointF(600, 100));
        drag(&v.view, v.at(u"G"_s), QPointF(30, 580));
        v.view.moveFreePoint(u"F"_s, QPointF(-1.234567, 3.3));
        QTest::keyClick(&v.view, Qt::Key_R, Qt::KeyboardModifiers(modifiers));
        bool same = true;
        for (int i = 0; i < figure.objects.size(); ++i) {
            if (!figure.objects[i].isPoint())
                continue;
            const QPointF now = *v.view.pointPosition(figure.objects[i].name);
            // The coordinates are compared one by one because QPointF's own == allows a small
            // tolerance, and the start must come back to the last bit. A single point that differs
            // makes same false, which is what the Ctrl+R row expects.
            same &= now.x() == start.position(i).x() && now.y() == start.position(i).y();
        }
        QCOMPARE(same, resets);
    }

    void aClickActivatesTheView()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* view = new FigureView(FigureViewSettings{}, &window);
        layout->addWidget(other);
        layout->addWidget(view);
        window.resize(600, 500);
        window.show();
        // A widget has keyboard focus only while its window is active, so the focus checks below
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QVERIFY(other->hasFocus());
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(view->hasFocus());
        // The key goes to whichever widget has the focus. Had it stayed in the line edit, an "r"
        // would be typed there and the text would no longer be empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R); // reaches the view, not the edit
        QCOMPARE(other->text(), QString());
    }

    void resizingKeepsThePointsWhereThePupilPutThem()
    {
        Viewed v;
        drag(&v.view, v.at(u"H"_s), QPointF(150, 500));
        const QPointF h = *v.view.pointPosition(u"H"_s);
        // Larger, smaller, then back to the first size, so that the last check can expect the
        // point at the very pixel it was dragged to.
        for (QSize size : {QSize(1500, 1000), QSize(300, 200), QSize(900, 600)}) {
            v.view.resize(size);
            // A hidden widget gets its resize event late; grab() delivers it and paints, so the
            // view has really taken the new size before the position is read.
            v.view.grab();
            QCOMPARE(*v.view.pointPosition(u"H"_s), h);
        }
        QVERIFY(fixture::near(v.at(u"H"_s), QPointF(150, 500), 1e-9));
    }

    // Fills first, then outlines, then marks: nothing drawn later is hidden by a fill.
    void drawsInLayers()
    {
        Viewed v;
        const QImage image = v.image();
        const auto pixel = [&](QPointF p) { return image.pixelColor(p.toPoint()); };
        // The mean of the points' places in the view: the middle of a tile when given its corners,
        // the middle of a side when given its two ends.
        const auto centre = [&](std::initializer_list<const char*> names) {
            QPointF sum;
            for (const char* n : names)
                sum += v.at(QString::fromLatin1(n));
            return sum / qreal(names.size());
        };
        QCOMPARE(pixel(v.view.mapping().toView(QPointF(-7.5, -4.5))), background);
        QCOMPARE(pixel(centre({"A", "B", "C", "D"})), QColor(255, 255, 128));
        QCOMPARE(pixel(centre({"A", "B", "a06", "a05"})), QColor(192, 255, 192));
        QCOMPARE(pixel(v.at(u"A"_s)), QColor(255, 0, 0)); // a thick mark over four tiles
        QVERIFY(pixel(v.at(u"C"_s)).lightness() < 60);    // B, C, D in the default ink
        // The yellow fill has a lightness of (255 + 128) / 2, about 191, and the pale green about
        // 223, so a value under 160 shows that the outline lies over the fills.
        const QColor side = pixel(centre({"A", "D"}));    // between two filled tiles
        QVERIFY2(side.lightness() < 160, qPrintable(side.name()));
        const QColor red = pixel(centre({"E", "F"}));
        // Bounds instead of an exact red, since a thin slanting line may blend with what lies
        // beneath it.
        QVERIFY2(red.red() > 200 && red.green() < 90 && red.blue() < 90, qPrintable(red.name()));
    }

    void pointsShowUnlessNotDrawn_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("shows");
        QTest::newRow("default style") << QString() << true;
        QTest::newRow("thick red mark") << u"rouge, marque épaisse"_s << true;
        QTest::newRow("not drawn") << u"non dessiné"_s << false;
    }

    void pointsShowUnlessNotDrawn()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, shows);
        QStringList lines = {u"P point libre"_s, u"   Objet libre P, paramètres: 0, 0"_s};
        // With no attributes the whole line is left out, which is how a description asks for the
        // default style.
        if (!attributes.isEmpty())
            lines.append(u"   Objet dessinable P, particularités: "_s + attributes);
        FigureViewSettings settings;
        settings.textedelafigure = description(lines);
        Viewed v(settings);
        // Checked first, because a description that failed to parse would also leave the point
        // missing.
        QVERIFY(!v.view.readError());
        const QImage image = v.image();
        const QPoint p = v.at(u"P"_s).toPoint();
        QCOMPARE(image.pixelColor(p) != background, shows);
        QCOMPARE(inkAround(image, p, 60) > 60, shows); // the name, not only the mark
    }

    // Dragged to an edge, a point keeps its name in view: it moves to the other side.
    void namesStayInView_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QPointF>("at");      // figure coordinates, on the frame's edges
        QTest::addColumn<QPoint>("nameSide"); // where the ink must show, from the point
        // Figure y grows upwards but view y downwards, so (0, 1) looks below the point: the name
        // asked for above it must have moved under it.
        QTest::newRow("above, at the top edge")
            << u"nom au-dessus"_s << QPointF(0, 5) << QPoint(0, 1);
        QTest::newRow("below left, at the bottom left corner")
            << u"nom au-dessous, nom à gauche"_s << QPointF(-7.5, -5) << QPoint(1, -1);
        QTest::newRow("right, at the right edge")
            << u"nom à droite"_s << QPointF(7.5, 0) << QPoint(-1, 0);
    }

    void namesStayInView()
    {
        QFETCH(QString, place);
        QFETCH(QPointF, at);
        QFETCH(QPoint, nameSide);
        FigureViewSettings settings;
        settings.textedelafigure =
            description({u"P point libre"_s, u"   Objet libre P, paramètres: 0, 0"_s,
                         u"   Objet dessinable P, particularités: "_s + place});
        Viewed v(settings);
        QVERIFY(v.view.moveFreePoint(u"P"_s, at));
        const QImage image = v.image();
        const QPoint p = v.at(u"P"_s).toPoint();
        // With a reach of 14 around a centre 25 pixels away, the square covers 11 to 39 pixels
        // from the point along that side. It thus stays inside the image and clear of the point's
        // centre.
        const QPoint nameCentre = p + 25 * nameSide;
        QVERIFY2(inkAround(image, nameCentre, 14) > 20, "no name on the side facing into the view");
    }

    void anUnreadableDescriptionShowsWhy()
    {
        FigureViewSettings settings;
        settings.textedelafigure = u"Figure GP0\r\nNuméro de version: 2\r\nE point libre"_s;
        Viewed v(settings);
        QVERIFY(v.view.readError());
        // Lines are counted from 1, so the error is reported at the line "E point libre".
        QCOMPARE(v.view.readError()->line, 3);
        QVERIFY(!v.view.moveFreePoint(u"E"_s, QPointF()));
        QVERIFY(!v.view.pointPosition(u"E"_s));
        // With no figure there is nothing to catch or reset; both inputs must simply pass, leaving
        // the message to be drawn.
        drag(&v.view, QPointF(10, 10), QPointF(50, 50));
        QTest::keyClick(&v.view, Qt::Key_R);
        const QImage image = v.image();
        QVERIFY(inkAround(image, QPoint(450, 300), 200) > 100); // the message is drawn
    }

    void aFigureRunningOffToInfinityStillPaints()
    {
        // Each point doubles the last: after a thousand or so they are infinite.
        QStringList lines = {u"O point libre"_s, u"   Objet libre O, paramètres: 0, 0"_s,
                             u"q0000 point libre"_s,
                             u"   Objet libre q0000, paramètres: 0.5, 0.25"_s};
        const auto q = [](int i) { return u"q%1"_s.arg(i, 4, 10, QChar(u'0')); };
        // With O at the origin, adding the vector from O to a point doubles it, so x of point i is
        // 0.5 * 2^i. That reaches 2^1024, too large for a double, at i = 1025, and 1100 is safely
        // beyond.
        for (int i = 1; i <= 1100; ++i)
            lines.append(q(i) + u" image de "_s + q(i - 1) +
                         u" par la translation de vecteur vec(O,"_s + q(i - 1) + u")"_s);
        // One polygon with an infinite corner and one with finite corners only, so that painting
        // has to cope with both in the same figure.
        lines.append(u"t polygone Oq0000q1100"_s);
        lines.append(u"u polygone Oq0000q0001"_s);
        FigureViewSettings settings;
        settings.textedelafigure = description(lines);
        Viewed v(settings);
        QVERIFY(!v.view.readError());
        // Makes sure the chain really overflowed; otherwise the rest would test nothing unusual.
        QVERIFY(std::isinf(v.view.pointPosition(u"q1100"_s)->x()));
        QVERIFY(inkAround(v.image(), v.at(u"q0000"_s).toPoint(), 20) > 0);
        // Moving the chain's first point computes all that hang on it again, infinite ones
        // included, and the finite point must still land under the pointer.
        drag(&v.view, v.at(u"q0000"_s), QPointF(10, 10));
        QVERIFY(fixture::near(v.at(u"q0000"_s), QPointF(10, 10), 1e-9));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestFigureView)
#include "tst_figure_view.moc"
