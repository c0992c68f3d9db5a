// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drag step must not touch the heap: recomputing, mapping, catching and placing names.
// This executable counts every malloc in the process, Qt's containers included.

#include "FigureFixture.h"
#include "figure/FreePointDrag.h"
#include "figure/NamePlacement.h"
#include "figure/TouchDrag.h"
#include "figure/ViewMapping.h"
#include "support/HeapCounter.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Measures heap calls around a hundred drag steps and requires the difference to be zero. Each
// measurement first builds the figure, geometry and other lasting objects, then reads the counter,
// runs the loop and reads it again, so allocations during setup do not count. One slot drives
// FreePointDrag with a single pointer, another drives TouchDrag with three fingers. A separate
// slot proves that the counter reacts at all.
class TestFigureAllocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skipping in initTestCase skips every test of the class, so no zero is reported where
        // nothing was counted.
        if (!heapCallsCounted())
            QSKIP("A sanitizer replaces malloc itself in this build; heap calls cannot be "
                  "counted beside it");
    }

    void theCounterSeesAllocations()
    {
        const long before = heapCalls();
        QList<int> list(1000, 1);
        std::vector<int> vector(1000, 1);
        // Two containers of 1000 elements need at least one block each. Without this check a
        // counter stuck at zero would let the other tests pass.
        QVERIFY(heapCalls() - before >= 2);
    }

    void aDragStepAllocatesNothing()
    {
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        const NamePlacement placement(figure);
        const QSizeF view(2100, 1400);
        const int e = fixture::index(figure, u"E"_s);
        const QRectF bounds = QRectF(QPointF(), view).adjusted(6, 6, -6, -6);

        const long before = heapCalls();
        double sink = 0;
        for (int step = 0; step < 100; ++step) {
            const ViewMapping mapping(figure.frame, view);
            const QPointF pointer(100 + step, 200 + step / 2.0);
            FreePointDrag drag;
            // Looking exactly where E stands finds E, while the pointer given to begin is
            // elsewhere; the drag carries that distance along.
            drag.begin(FreePointDrag::pointAt(figure, geometry, mapping,
                                              mapping.toView(geometry.position(e)), 24),
                       pointer, geometry, mapping);
            drag.moveTo(pointer + QPointF(3, 1), bounds, mapping, geometry);
            // Adding to sink makes use of each direction. The factor 0 keeps the sum at zero for
            // finite values, while an infinite or NaN x would turn it into NaN and fail the final
            // check.
            for (int i = 0; i < geometry.size(); ++i)
                sink += placement.direction(i, geometry).x() * 0;
            geometry.runMemorisedPosition(*figure.memorisedPosition);
        }
        QCOMPARE(heapCalls() - before, 0L);
        QVERIFY(sink == 0);
    }

    // Nor does a step of several fingers, once they hold their points.
    void aTouchStepAllocatesNothing()
    {
        const Figure figure = fixture::storedFigure();
        FigureGeometry geometry(figure);
        const QSizeF view(2100, 1400);
        const QRectF bounds = QRectF(QPointF(), view).adjusted(6, 6, -6, -6);
        const ViewMapping mapping(figure.frame, view);
        const auto at = [&](const QString& name) {
            return mapping.toView(fixture::at(figure, geometry, name));
        };
        TouchDrag touch;
        std::vector<TouchDrag::Finger> fingers = {{1, TouchDrag::State::Pressed, at(u"E"_s)},
                                                  {2, TouchDrag::State::Pressed, at(u"G"_s)},
                                                  {3, TouchDrag::State::Pressed, at(u"A"_s)}};
        // The press, in which the fingers catch their points, happens before counting starts; the
        // loop measures moves alone.
        touch.handle(fingers, figure, geometry, mapping, bounds, 24);

        const long before = heapCalls();
        for (int step = 0; step < 100; ++step) {
            for (TouchDrag::Finger& finger : fingers) {
                finger.state = TouchDrag::State::Moved;
                finger.position += QPointF(1, 0.5);
            }
            touch.handle(fingers, figure, geometry, mapping, bounds, 24);
        }
        QCOMPARE(heapCalls() - before, 0L);
        // Finger 3 must still hold a point at the end, or the loop might have measured steps that
        // moved nothing for it.
        QVERIFY(touch.heldBy(3) >= 0);
    }
};

QTEST_APPLESS_MAIN(TestFigureAllocation)
#include "tst_figure_allocation.moc"
