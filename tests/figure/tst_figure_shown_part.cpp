// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A figure view larger than its window, as the layout makes it in a tall client area: the
// figure is fitted to the part the window shows, every point can be caught there, and a drag
// keeps it there.

#include "PointerEvents.h"
#include "figure/qt/FigureView.h"
#include "figure/qt/ShownPart.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

using pointer::drag;
using pointer::mouse;

// Tile::at() reads a point's position unchecked, so each name here must be a point of the stored
// figure.
const QStringList kFreePoints = {u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"A"_s};

// A 796 x 1180 tile and the view the layout places in it: 1482 wide, from 690 left of it.
struct Tile {
    Tile()
    {
        window.resize(796, 1180);
        // In the window the view reaches from x = -690 to 792 and from y = 97 to 1085, so its left
        // 690 pixels are cut off and 4 columns stay free at the right.
        view.setGeometry(-690, 97, 1482, 988);
    }
    // Gives the point in the view's own coordinates, hidden strip included; the tests use
    // mapToParent() to get from there to the window's.
    QPointF at(const QString& name) const
    {
        return view.mapping().toView(*view.pointPosition(name));
    }

    // Declared before the view so that it is destroyed after it: a window that went first would
    // delete its child, which is a member here and not on the heap.
    QWidget window;
    FigureView view{FigureViewSettings{}, &window};
};

} // namespace

class TestFigureShownPart : public QObject
{
    Q_OBJECT

private slots:
    void theShownPartIsWhatLiesInsideTheParent_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRectF>("shown");
        QTest::newRow("inside") << QRect(10, 20, 300, 200) << QRectF(0, 0, 300, 200);
        QTest::newRow("wider, from left of the window")
            << QRect(-690, 97, 1482, 988) << QRectF(690, 0, 792, 988);
        // The window ends at 796 x 1180, so 796 - 700 = 96 columns and 1180 - 1100 = 80 rows of
        // the child are left.
        QTest::newRow("beyond the bottom and the right")
            << QRect(700, 1100, 300, 200) << QRectF(0, 0, 96, 80);
        QTest::newRow("wholly outside: shown whole")
            << QRect(2000, 0, 300, 200) << QRectF(0, 0, 300, 200);
    }

    void theShownPartIsWhatLiesInsideTheParent()
    {
        QFETCH(QRect, geometry);
        QFETCH(QRectF, shown);
        QWidget window;
        window.resize(796, 1180);
        QWidget child(&window);
        child.setGeometry(geometry);
        QCOMPARE(shownPart(child), shown);
        // With no parent there is nothing to cut the widget off, so its whole rectangle is
        // expected.
        QWidget alone;
        alone.resize(geometry.size());
        QCOMPARE(shownPart(alone), QRectF(QPointF(), QSizeF(geometry.size())));
    }

    void everyFreePointStartsInsideTheWindowAndCanBeCaught()
    {
        for (const QString& name : kFreePoints) {
            // A new tile for each name, so that dragging one point cannot shift the place where
            // the next one starts.
            Tile t;
            const QPointF start = t.at(name);
            const QPoint inWindow = t.view.mapToParent(start.toPoint());
            // Asks for a margin of 24 pixels on each side: x from 24 to 771, y from 24 to 1155.
            QVERIFY2(
                QRect(24, 24, 796 - 48, 1180 - 48).contains(inWindow),
                qPrintable(
                    u"%1 at %2, %3 in the window"_s.arg(name).arg(inWindow.x()).arg(inWindow.y())));
            const QPointF before = *t.view.pointPosition(name);
            drag(&t.view, start, start + QPointF(15, 10));
            QVERIFY2(*t.view.pointPosition(name) != before,
                     qPrintable(name + u" was not caught"_s));
        }
    }

    void aDragFarOutsideKeepsThePointInsideTheWindow()
    {
        Tile t;
        // The targets are in view coordinates. A point kept merely inside the view could stop at x
        // = 0, which is -690 in the window, so this fails unless the shown part sets the limit.
        for (QPointF far : {QPointF(-5000, -5000), QPointF(-700, 500), QPointF(5000, 5000)}) {
            drag(&t.view, t.at(u"E"_s), far);
            const QPoint inWindow = t.view.mapToParent(t.at(u"E"_s).toPoint());
            QVERIFY2(t.window.rect().contains(inWindow),
                     qPrintable(u"E at %1, %2"_s.arg(inWindow.x()).arg(inWindow.y())));
            // And it can be caught there again.
            const QPointF before = *t.view.pointPosition(u"E"_s);
            drag(&t.view, t.at(u"E"_s), t.at(u"E"_s) + QPointF(-3, 4));
            QVERIFY(*t.view.pointPosition(u"E"_s) != before);
        }
    }

    void thePointsAreDrawnWhereTheyAreCaught()
    {
        Tile t;
        // The window is grabbed, not the view, so that the image's pixels are counted in window
        // coordinates, as p is.
        const QImage image = t.window.grab().toImage();
        for (const QString& name : kFreePoints) {
            const QPoint p = t.view.mapToParent(t.at(name).toPoint());
            QCOMPARE(image.pixelColor(p), QColor(255, 0, 0));
        }
    }
};

QTEST_MAIN(TestFigureShownPart)
#include "tst_figure_shown_part.moc"
