// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strokes that may touch a common pixel are drawn in their order, one after the other; strokes
// that cannot are free to be drawn at once.

#include "figure/LineSchedule.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using Stroke = LineSchedule::Stroke;
Q_DECLARE_METATYPE(Stroke)

class TestLineSchedule : public QObject
{
    Q_OBJECT

private slots:
    void mayTouch_data()
    {
        QTest::addColumn<Stroke>("a");
        QTest::addColumn<Stroke>("b");
        QTest::addColumn<bool>("touch");
        const Stroke side{QLineF(0, 0, 100, 0), 3};
        QTest::newRow("sides sharing a vertex")
            << side << Stroke{QLineF(100, 0, 150, 80), 3} << true;
        QTest::newRow("sides crossing") << side << Stroke{QLineF(50, -40, 50, 40), 3} << true;
        QTest::newRow("parallel sides just in reach")
            << side << Stroke{QLineF(0, 6, 100, 6), 3} << true;
        QTest::newRow("parallel sides just out of reach")
            << side << Stroke{QLineF(0, 6.5, 100, 6.5), 3} << false;
        QTest::newRow("a disc on the side") << side << Stroke{QLineF(40, 2, 40, 2), 4} << true;
        QTest::newRow("a disc past the side's end")
            << side << Stroke{QLineF(110, 0, 110, 0), 4} << false;
        QTest::newRow("a side whose boxes overlap but which lies apart")
            << side << Stroke{QLineF(0, 60, 100, 10), 3} << false;
        QTest::newRow("a side off to infinity")
            << side << Stroke{QLineF(5000, 5000, qInf(), 5000), 3} << true;
        QTest::newRow("a side of no number") << side << Stroke{QLineF(qQNaN(), 0, 1, 1), 3} << true;
    }

    void mayTouch()
    {
        QFETCH(Stroke, a);
        QFETCH(Stroke, b);
        QFETCH(bool, touch);
        QCOMPARE(LineSchedule::mayTouch(a, b), touch);
        QCOMPARE(LineSchedule::mayTouch(b, a), touch);
    }

    // A chain of sides down the view, each touching the next, shared among three workers by
    // height: each waits only for its neighbour above, where that is another worker's.
    void waitsOnlyAcrossWorkers()
    {
        LineSchedule schedule;
        for (int i = 0; i < 9; ++i)
            schedule.add(QLineF(0, 10 * i, 0, 10 * (i + 1)), 1);
        schedule.plan(3, 0, 90);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(schedule.workerOf(i), i / 3);
            for (int w = 0; w < 3; ++w) {
                const bool startsItsPart = i % 3 == 0 && i > 0;
                const int expected = startsItsPart && w == schedule.workerOf(i - 1) ? i - 1 : -1;
                QCOMPARE(schedule.waitsFor(i, w), expected);
            }
        }
    }

    // Drawn by threads, each stroke starts only after every earlier stroke it touches is done.
    void touchingStrokesAreDrawnInOrder()
    {
        LineSchedule schedule;
        // A grid's lines, a star through its middle, and discs at some crossings.
        for (int i = 0; i <= 8; ++i) {
            schedule.add(QLineF(0, 25 * i, 200, 25 * i), 2);
            schedule.add(QLineF(25 * i, 0, 25 * i, 200), 2);
            schedule.add(QLineF(100, 100, 25 * i, 0), 2);
            schedule.add(QLineF(25 * i, 25 * i, 25 * i, 25 * i), 4);
        }
        constexpr int kWorkers = 4;
        schedule.plan(kWorkers, 0, 200);
        const int count = schedule.size();
        std::atomic<int> clock{0};
        std::vector<int> started(static_cast<size_t>(count)), ended(static_cast<size_t>(count));
        {
            std::vector<std::jthread> workers;
            for (int w = 0; w < kWorkers; ++w)
                workers.emplace_back([&, w] {
                    for (int i = 0; i < count; ++i) {
                        if (schedule.workerOf(i) != w)
                            continue;
                        schedule.waitBefore(i);
                        started[size_t(i)] = clock.fetch_add(1);
                        std::this_thread::yield();
                        ended[size_t(i)] = clock.fetch_add(1);
                        schedule.drawn(i);
                    }
                });
        }
        for (int j = 0; j < count; ++j) {
            for (int i = 0; i < j; ++i) {
                if (!LineSchedule::mayTouch(schedule.stroke(i), schedule.stroke(j)))
                    continue;
                QVERIFY2(
                    ended[size_t(i)] < started[size_t(j)],
                    qPrintable(QStringLiteral("stroke %1 began before %2 ended").arg(j).arg(i)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestLineSchedule)
#include "tst_line_schedule.moc"
