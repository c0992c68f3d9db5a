// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strokes that may touch a common pixel are drawn in their order, one after the other; strokes
// that cannot are free to be drawn at once.

#include "figure/LineSchedule.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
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

    // A chain of sides down the view, each touching the next: each waits for the one above
    // only, and for the bands of rows its reach lies on.
    void waitsForWhatItTouches()
    {
        LineSchedule schedule;
        for (int i = 0; i < 9; ++i)
            schedule.add(QLineF(0, 10 * i, 0, 10 * (i + 1)), 1);
        // Bands of 30 rows, the view drawn 100 device rows down at ratio 2: a side's reach
        // (a row above its top to a row below its end, 20 i - 2 to 20 i + 22 device rows below
        // the view's top) lies on one or two of them, the first band taking what lies above.
        const std::vector<int> edges = {100, 130, 160, 190, 220, 250, 280};
        schedule.plan(edges, 2, 100);
        for (int i = 0; i < 9; ++i) {
            const std::span<const int> before = schedule.before(i);
            QCOMPARE(std::vector<int>(before.begin(), before.end()),
                     i == 0 ? std::vector<int>() : std::vector<int>{i - 1});
            const auto bandOf = [](int below) { return std::clamp(below / 30, 0, 5); };
            QCOMPARE(schedule.bandsUnder(i),
                     std::pair(bandOf(std::max(20 * i - 2, 0)), bandOf(20 * i + 22)));
        }
    }

    // A stroke of no number may touch anything: it waits for every stroke before it, and every
    // later stroke waits for it.
    void aStrokeOfNoNumberWaitsForAll()
    {
        LineSchedule schedule;
        schedule.add(QLineF(0, 0, 10, 0), 1);
        schedule.add(QLineF(5, qQNaN(), 5, 40), 1);
        schedule.add(QLineF(500, 500, 510, 500), 1);
        schedule.plan();
        const auto waits = [&](int stroke) {
            const std::span<const int> before = schedule.before(stroke);
            return std::vector<int>(before.begin(), before.end());
        };
        QCOMPARE(waits(1), std::vector<int>{0});
        QCOMPARE(waits(2), std::vector<int>{1});
    }

    void bandsUnder_data()
    {
        QTest::addColumn<Stroke>("stroke");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("inside the second band") << Stroke{QLineF(5, 40, 50, 50), 2} << 1 << 1;
        QTest::newRow("its reach over the edge") << Stroke{QLineF(5, 40, 50, 58.5), 2} << 1 << 2;
        QTest::newRow("above every band") << Stroke{QLineF(5, -90, 50, -80), 2} << 0 << 0;
        QTest::newRow("below every band") << Stroke{QLineF(5, 500, 5, 500), 2} << 3 << 3;
        QTest::newRow("across them all") << Stroke{QLineF(5, -10, 50, 400), 2} << 0 << 3;
        QTest::newRow("off to infinity") << Stroke{QLineF(5, 40, 5, qInf()), 2} << 0 << 3;
        QTest::newRow("of no number") << Stroke{QLineF(5, qQNaN(), 5, 40), 2} << 0 << 3;
    }

    void bandsUnder()
    {
        QFETCH(Stroke, stroke);
        QFETCH(int, first);
        QFETCH(int, last);
        LineSchedule schedule;
        schedule.add(stroke.line, stroke.reach);
        const std::vector<int> edges = {0, 30, 60, 90, 120};
        schedule.plan(edges);
        QCOMPARE(schedule.bandsUnder(0), std::pair(first, last));
    }

    // Drawn by threads over bands that others paint meanwhile, each stroke starts only after
    // every earlier stroke it touches is done, and the bands under it; every stroke is drawn
    // once.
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
        const std::vector<int> edges = {0, 50, 100, 150, 210};
        const int bands = int(edges.size()) - 1;
        schedule.plan(edges);
        const int count = schedule.size();
        std::atomic<int> clock{0};
        std::vector<int> started(size_t(count), -1), ended(size_t(count), -1);
        std::vector<int> painted(size_t(bands), -1);
        std::atomic<int> draws{0};
        {
            // Each band's thread paints it, then draws whatever strokes are free, as the view's
            // threads do; two more only draw.
            std::vector<std::jthread> threads;
            for (int t = 0; t < bands + 2; ++t)
                threads.emplace_back([&, t] {
                    if (t < bands) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(2 * t));
                        painted[size_t(t)] = clock.fetch_add(1);
                        schedule.bandPainted(t);
                    }
                    for (int i = schedule.take(); i >= 0; i = schedule.take()) {
                        started[size_t(i)] = clock.fetch_add(1);
                        std::this_thread::yield();
                        ended[size_t(i)] = clock.fetch_add(1);
                        draws.fetch_add(1);
                        schedule.drawn(i);
                    }
                });
        }
        QCOMPARE(draws.load(), count);
        for (int j = 0; j < count; ++j) {
            QVERIFY(ended[size_t(j)] >= 0);
            const auto [first, last] = schedule.bandsUnder(j);
            for (int b = first; b <= last; ++b)
                QVERIFY2(painted[size_t(b)] < started[size_t(j)],
                         qPrintable(QStringLiteral("stroke %1 began before band %2 was painted")
                                        .arg(j)
                                        .arg(b)));
            for (int i = 0; i < j; ++i) {
                if (!LineSchedule::mayTouch(schedule.stroke(i), schedule.stroke(j)))
                    continue;
                QVERIFY2(
                    ended[size_t(i)] < started[size_t(j)],
                    qPrintable(QStringLiteral("stroke %1 began before %2 ended").arg(j).arg(i)));
            }
        }
    }

    // With no bands and one thread, take() gives the strokes in their order, then -1.
    void oneThreadTakesThemInOrder()
    {
        LineSchedule schedule;
        for (int i = 0; i < 5; ++i)
            schedule.add(QLineF(0, 0, 10 * i, 10), 2);
        schedule.plan();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(schedule.take(), i);
            schedule.drawn(i);
        }
        QCOMPARE(schedule.take(), -1);
    }
};

QTEST_APPLESS_MAIN(TestLineSchedule)
#include "tst_line_schedule.moc"
