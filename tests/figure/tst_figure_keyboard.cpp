// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure from the keyboard: a point's letter selects it, the arrows move it exactly as a
// drag to the same place does, and what the pupil sees of it: a halo and a focus frame.
// A pen on a tablet drags like the mouse.

#include "FigureFixture.h"
#include "PointerEvents.h"
#include "figure/qt/FigureView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

using pointer::drag;
using pointer::mouse;

// Drives the figure view with key, mouse and pen events and checks what they select, move and
// draw. Viewed holds a view of fixed size that is never shown; events are sent straight to it, and
// at() turns a point's figure position into view pixels for dragging. The tests of focus and
// drawing use a real window instead, because focus needs an active one. Where keys are compared
// with the mouse, two separate views get the same moves and must end with the same coordinates.
struct Viewed {
    // Set before any event is sent, since the mapping between pixels and figure units depends on
    // the size.
    Viewed() { view.resize(900, 600); }
    QPointF at(const QString& name) const
    {
        // pointPosition is dereferenced unchecked, so the name must be that of a point in the
        // figure.
        return view.mapping().toView(*view.pointPosition(name));
    }
    FigureView view{FigureViewSettings{}};
};

// Compares the coordinates bit for value, because the == of QPointF allows a small difference and
// would hide a rounding error.
bool same(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace

class TestFigureKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void lettersSelectAFreePoint_data()
    {
        // Keys and modifiers travel as plain int and are cast back to their Qt types in the test.
        // An empty name in the last column means that no point gets selected.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("selected");
        QTest::newRow("e") << int(Qt::Key_E) << int(Qt::NoModifier) << u"E"_s;
        QTest::newRow("F, with Shift") << int(Qt::Key_F) << int(Qt::ShiftModifier) << u"F"_s;
        QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier) << u"A"_s;
        QTest::newRow("h") << int(Qt::Key_H) << int(Qt::NoModifier) << u"H"_s;
        QTest::newRow("B is constructed") << int(Qt::Key_B) << int(Qt::NoModifier) << QString();
        QTest::newRow("no point is named Z") << int(Qt::Key_Z) << int(Qt::NoModifier) << QString();
        QTest::newRow("Ctrl+E is not E") << int(Qt::Key_E) << int(Qt::ControlModifier) << QString();
    }

    void lettersSelectAFreePoint()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, selected);
        Viewed v;
        QTest::keyClick(&v.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(v.view.selectedPoint(), selected);
    }

    void escapeLetsThePointGoAndRStillResets()
    {
        Viewed v;
        const QPointF start = *v.view.pointPosition(u"G"_s);
        QTest::keyClick(&v.view, Qt::Key_G);
        // Ctrl makes the step a whole unit, which is far more than rounding could account for.
        QTest::keyClick(&v.view, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(!same(*v.view.pointPosition(u"G"_s), start));
        QTest::keyClick(&v.view, Qt::Key_R);
        QVERIFY(same(*v.view.pointPosition(u"G"_s), start));
        QCOMPARE(v.view.selectedPoint(), u"G"_s); // R moves points, it selects none
        QTest::keyClick(&v.view, Qt::Key_Escape);
        QCOMPARE(v.view.selectedPoint(), QString());
        QTest::keyClick(&v.view, Qt::Key_Right);
        QVERIFY(same(*v.view.pointPosition(u"G"_s), start)); // nothing selected, nothing moves
    }

    void arrowsMoveLikeADragToTheSamePlace_data()
    {
        // The rows cover the three step sizes, all four directions, a repeated key and two moves
        // that run into the edge of the view.
        QTest::addColumn<QString>("point");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QPointF>("moved"); // in figure units; empty where the edge stops it
        QTest::newRow("E right by a tenth")
            << u"E"_s << int(Qt::Key_Right) << int(Qt::NoModifier) << 1 << QPointF(0.1, 0);
        QTest::newRow("F up by a hundredth with Shift")
            << u"F"_s << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 1 << QPointF(0, 0.01);
        QTest::newRow("G down by a unit with Ctrl")
            << u"G"_s << int(Qt::Key_Down) << int(Qt::ControlModifier) << 1 << QPointF(0, -1);
        QTest::newRow("A left three tenths")
            << u"A"_s << int(Qt::Key_Left) << int(Qt::NoModifier) << 3 << QPointF(-0.3, 0);
        QTest::newRow("H left into the edge, kept inside as a drag is")
            << u"H"_s << int(Qt::Key_Left) << int(Qt::ControlModifier) << 2 << QPointF();
        QTest::newRow("G up past the top")
            << u"G"_s << int(Qt::Key_Up) << int(Qt::ControlModifier) << 4 << QPointF();
    }

    void arrowsMoveLikeADragToTheSamePlace()
    {
        QFETCH(QString, point);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(QPointF, moved);
        // Both views start from the same figure, and neither sees the events of the other.
        Viewed byKeys, byMouse;
        const QPointF start = *byKeys.view.pointPosition(point);
        // The name of the point is a single letter, which is also the key that selects it.
        QTest::keyClick(&byKeys.view, point[0].toLatin1());
        // Counted after the selection, so that only the arrow presses enter the comparison.
        const quint64 before = byKeys.view.computations();
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(&byKeys.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // This holds for the edge rows too: a press that is stopped by the edge still costs one
        // pass.
        QCOMPARE(byKeys.view.computations(), before + quint64(presses)); // one pass a key

        // Dragging with the mouse to where each key sent the point ends at the very same place.
        const QPointF unit = key == Qt::Key_Left    ? QPointF(-1, 0)
                             : key == Qt::Key_Right ? QPointF(1, 0)
                             : key == Qt::Key_Up    ? QPointF(0, 1)
                                                    : QPointF(0, -1);
        const double by = modifiers == Qt::ShiftModifier     ? 0.01
                          : modifiers == Qt::ControlModifier ? 1
                                                             : 0.1;
        // One drag for each key press, each starting where the last one ended. A single long drag
        // would add up the steps in another way and could differ in the last digits, or at the
        // edge. For A the three steps go from about 2.27 to 2.17, 2.07 and 1.97.
        for (int i = 0; i < presses; ++i) {
            const QPointF from = *byMouse.view.pointPosition(point);
            drag(&byMouse.view, byMouse.at(point), byMouse.view.mapping().toView(from + unit * by),
                 1);
        }
        const QPointF keys = *byKeys.view.pointPosition(point);
        const QPointF mouse = *byMouse.view.pointPosition(point);
        QVERIFY2(same(keys, mouse),
                 qPrintable(
                     u"keys %1, %2; mouse %3, %4"_s.arg(keys.x()).arg(keys.y()).arg(mouse.x()).arg(
                         mouse.y())));
        // A null point marks the edge rows, where the distance is not known beforehand; there the
        // point only has to be inside the view. No row can therefore ask for a move of exactly
        // zero.
        if (!moved.isNull())
            QVERIFY(fixture::near(keys, start + moved, 1e-9));
        else
            QVERIFY(QRectF(byKeys.view.rect()).contains(byKeys.at(point)));
        // The spoken description must open with the point that the keys have moved.
        QVERIFY(byKeys.view.description().startsWith(point + u" : x = "_s));
    }

    void tabStillLeavesTheFigure()
    {
        QWidget window;
        // The layout and both widgets are children of the window and are deleted with it.
        auto* layout = new QVBoxLayout(&window);
        auto* view = new FigureView(FigureViewSettings{}, &window);
        auto* next = new QLineEdit(&window);
        layout->addWidget(view);
        layout->addWidget(next);
        window.resize(600, 500);
        window.show();
        // A widget has the keyboard focus only while its window is active, so the test has to wait
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        // With a point selected the view is using the keyboard, and that is when Tab must still
        // get out.
        QTest::keyClick(view, Qt::Key_E);
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        // Losing the focus does not drop the selection.
        QCOMPARE(view->selectedPoint(), u"E"_s);
    }

    // The halo shows the point selected; the focus frame lies on the view's edge only.
    void whatTheKeyboardShows()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Without margins the view reaches the sides of the window.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new FigureView(FigureViewSettings{}, &window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(view);
        layout->addWidget(other);
        window.resize(900, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus is put elsewhere first, so that the reference picture has no frame.
        other->setFocus();
        const QImage plain = view->grab().toImage();
        // A click on the view gives it the focus, and shows no frame: a mouse user sees the
        // figure as it always was.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(450, 590));
        // The click has to land away from the free points: selecting one would draw a halo, and
        // the pictures would differ.
        QVERIFY(view->hasFocus());
        QCOMPARE(view->grab().toImage(), plain);
        // The focus must leave the view and come back, this time with the Tab key as the reason,
        // which is what calls for the frame.
        other->setFocus();
        view->setFocus(Qt::TabFocusReason);
        const QImage focused = view->grab().toImage();
        // The loop below reads both pictures at the same coordinates, so their sizes must agree.
        QCOMPARE(focused.size(), plain.size());
        int frame = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == focused.pixel(x, y))
                    continue;
                const bool edge =
                    x == 0 || y == 0 || x == plain.width() - 1 || y == plain.height() - 1;
                // The first changed pixel away from the outermost row or column fails the test and
                // is named in the message.
                QVERIFY2(edge, qPrintable(u"the focus frame covers %1, %2"_s.arg(x).arg(y)));
                ++frame;
            }
        }
        // Without this count, a view that draws no frame at all would pass the loop.
        QVERIFY2(frame > 200, "no focus frame");

        QTest::keyClick(view, Qt::Key_F);
        const QImage halo = view->grab().toImage();
        // The view position is used directly as a pixel of the picture, which supposes one image
        // pixel for each unit of the view.
        const QPoint f = view->mapping().toView(*view->pointPosition(u"F"_s)).toPoint();
        // Counts pixels of exactly the halo's blue in the 61 x 61 square around F.
        int blue = 0;
        for (int y = f.y() - 30; y <= f.y() + 30; ++y)
            for (int x = f.x() - 30; x <= f.x() + 30; ++x)
                blue += QColor(halo.pixel(x, y)) == QColor(0, 90, 200);
        QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
        // The halo must go around the mark and not over it: the pixel at its centre keeps the
        // colour it had before the selection.
        QCOMPARE(halo.pixelColor(f), focused.pixelColor(f)); // the mark itself stays red
    }

    void aPenDragsLikeTheMouse()
    {
        Viewed v;
        // The events below keep a pointer to this device, so it must outlive them.
        const QPointingDevice pen(
            u"pen"_s, 4242, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        // Builds one pen event and sends it straight to the view. The button argument is the one
        // that changes with this event, buttons those held down after it; moves therefore pass no
        // button in the first and the held one in the second.
        const auto tablet = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
            QTabletEvent event(type, &pen, at, v.view.mapToGlobal(at), 0.5, 0, 0, 0, 0, 0,
                               Qt::NoModifier, button, buttons);
            QApplication::sendEvent(&v.view, &event);
            // Qt follows a real pen event that nobody accepts with a made-up mouse event, so
            // accepting it is part of the behaviour to keep.
            QVERIFY(event.isAccepted());
        };
        const QPointF target(300, 420);
        tablet(QEvent::TabletPress, v.at(u"E"_s), Qt::LeftButton, Qt::LeftButton);
        // A stop halfway makes the drag a path of several moves, as from a real pen.
        tablet(QEvent::TabletMove, (v.at(u"E"_s) + target) / 2, Qt::NoButton, Qt::LeftButton);
        tablet(QEvent::TabletMove, target, Qt::NoButton, Qt::LeftButton);
        tablet(QEvent::TabletRelease, target, Qt::LeftButton, Qt::NoButton);
        QVERIFY(fixture::near(v.at(u"E"_s), target, 1e-9));
        tablet(QEvent::TabletMove, QPointF(600, 100), Qt::NoButton, Qt::NoButton); // hovering
        // After the release a move with no button held must leave E where it was dropped.
        QVERIFY(fixture::near(v.at(u"E"_s), target, 1e-9));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestFigureKeyboard)
#include "tst_figure_keyboard.moc"
