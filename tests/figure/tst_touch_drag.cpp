// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fingers' controller alone, headless: which finger holds which point, where a lifted
// finger leaves it, and one computation per touch event.

#include "FigureFixture.h"
#include "figure/TouchDrag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const QSizeF view(900, 600);
// The view less 5 on each side, so a held point can go from 5 to 895 across and from 5 to 595
// down.
const QRectF bounds(5, 5, 890, 590);
constexpr double radius = 24;

using State = TouchDrag::State;

// A figure with its geometry, its mapping to the view and a controller, new for each test. The
// figure must stay declared before the geometry and the mapping: members are initialised in the
// order declared, and both are built from it.
struct Touching {
    Touching() : figure(fixture::storedFigure()), geometry(figure), mapping(figure.frame, view) {}

    // Reads the geometry as it is now, in view coordinates, so after a touch it tells where the
    // point has been moved to.
    QPointF at(const QString& name) const
    {
        return mapping.toView(fixture::at(figure, geometry, name));
    }
    // Hands over one touch event, with the fingers it tells of. The tests expect true when a held
    // point was moved, and false for a press, a stationary finger or a finger that holds nothing.
    bool touch(std::vector<TouchDrag::Finger> fingers)
    {
        return drag.handle(fingers, figure, geometry, mapping, bounds, radius, alsoHeld);
    }
    QString heldBy(int finger) const
    {
        const int object = drag.heldBy(finger);
        return object < 0 ? QString() : figure.objects[object].name;
    }

    Figure figure;
    FigureGeometry geometry;
    ViewMapping mapping;
    TouchDrag drag;
    // Index of the object the mouse holds, which a finger may not take; -1 when it holds none.
    int alsoHeld = -1;
};

} // namespace

class TestTouchDrag : public QObject
{
    Q_OBJECT

private slots:
    // With a radius of 24, an offset of 20 still catches H and one of 30 does not. C and the
    // mouse's E are refused even with the finger right on them.
    void whatAFingerCatches_data()
    {
        QTest::addColumn<QString>("near");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("mouseHoldsIt");
        QTest::addColumn<QString>("caught");
        QTest::newRow("right on G") << u"G"_s << QPointF() << false << u"G"_s;
        QTest::newRow("within the mouse's radius") << u"H"_s << QPointF(0, 20) << false << u"H"_s;
        QTest::newRow("beyond it") << u"H"_s << QPointF(0, 30) << false << QString();
        QTest::newRow("a constructed point") << u"C"_s << QPointF() << false << QString();
        QTest::newRow("the point the mouse holds") << u"E"_s << QPointF() << true << QString();
    }

    void whatAFingerCatches()
    {
        QFETCH(QString, near);
        QFETCH(QPointF, offset);
        QFETCH(bool, mouseHoldsIt);
        QFETCH(QString, caught);
        Touching t;
        if (mouseHoldsIt)
            t.alsoHeld = fixture::index(t.figure, near);
        QVERIFY(!t.touch({{7, State::Pressed, t.at(near) + offset}})); // a press moves nothing
        QCOMPARE(t.heldBy(7), caught);
        QCOMPARE(t.drag.isActive(), !caught.isEmpty());
    }

    void eachFingerHoldsItsOwnPointOnce()
    {
        Touching t;
        // Both presses are in one event and at the same place, so the order in the list decides:
        // finger 1 gets F and finger 2 goes without.
        t.touch({{1, State::Pressed, t.at(u"F"_s)}, {2, State::Pressed, t.at(u"F"_s)}});
        QCOMPARE(t.heldBy(1), u"F"_s);
        QCOMPARE(t.heldBy(2), QString());             // F is held already
        t.touch({{1, State::Pressed, t.at(u"G"_s)}}); // a press told twice changes nothing
        QCOMPARE(t.heldBy(1), u"F"_s);
    }

    void oneComputationPerTouchEvent()
    {
        Touching t;
        t.touch({{1, State::Pressed, t.at(u"E"_s)},
                 {2, State::Pressed, t.at(u"G"_s)},
                 {3, State::Pressed, t.at(u"A"_s)}});
        // Counted after the presses, so that the difference is the cost of the moves alone.
        const quint64 before = t.geometry.computations();
        QVERIFY(t.touch({{1, State::Moved, QPointF(100, 500)},
                         {2, State::Moved, QPointF(700, 100)},
                         {3, State::Moved, QPointF(450, 300)}}));
        QCOMPARE(t.geometry.computations(), before + 1);
        // The tolerance allows for rounding on the way from the view to the figure and back.
        QVERIFY(fixture::near(t.at(u"E"_s), QPointF(100, 500), 1e-9));
        QVERIFY(fixture::near(t.at(u"G"_s), QPointF(700, 100), 1e-9));
        QVERIFY(fixture::near(t.at(u"A"_s), QPointF(450, 300), 1e-9));
        // Stationary fingers move nothing and cost nothing.
        QVERIFY(!t.touch({{1, State::Stationary, QPointF(100, 500)}}));
        QCOMPARE(t.geometry.computations(), before + 1);
    }

    void aLiftedFingerLeavesThePointWhereItWasLifted()
    {
        Touching t;
        t.touch({{4, State::Pressed, t.at(u"H"_s)}});
        // No move comes before it: the release's own position must be applied before the finger
        // lets go.
        QVERIFY(t.touch({{4, State::Released, QPointF(300, 350)}}));
        QVERIFY(fixture::near(t.at(u"H"_s), QPointF(300, 350), 1e-9));
        QVERIFY(!t.drag.isActive());
        QVERIFY(!t.touch({{4, State::Moved, QPointF(10, 10)}})); // that finger holds nothing now
    }

    void aFingerKeepsItsPointInsideTheView()
    {
        Touching t;
        t.touch({{1, State::Pressed, t.at(u"G"_s)}});
        t.touch({{1, State::Moved, QPointF(5000, -300)}});
        // Both coordinates are held to the bounds separately: 5000 becomes 895 and -300 becomes 5,
        // the top right corner.
        QCOMPARE(t.at(u"G"_s), bounds.topRight());
    }

    void aCancelledTouchHoldsNothing()
    {
        Touching t;
        t.touch({{1, State::Pressed, t.at(u"E"_s)}, {2, State::Pressed, t.at(u"F"_s)}});
        t.drag.cancel();
        QVERIFY(!t.drag.isActive());
        // Even a release, which would otherwise move F to its position, has to be ignored after a
        // cancel.
        QVERIFY(!t.touch({{1, State::Moved, QPointF(10, 10)}, {2, State::Released, QPointF()}}));
    }
};

QTEST_APPLESS_MAIN(TestTouchDrag)
#include "tst_touch_drag.moc"
