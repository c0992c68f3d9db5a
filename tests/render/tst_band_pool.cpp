// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pool runs every part of a round once, each on a thread of its own, returns only when all
// are done, round after round, and ends cleanly.

#include "render/qt/threads/BandPool.h"

#include <QTest>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

class TestBandPool : public QObject
{
    Q_OBJECT

private slots:
    void everyPartOnceOnItsOwnThread_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("ran");
        QTest::newRow("as many parts as threads") << 4 << 4 << 4;
        QTest::newRow("fewer parts than threads") << 6 << 2 << 2;
        QTest::newRow("more parts than threads: as many as there are") << 3 << 8 << 3;
        QTest::newRow("a pool of one paints in place") << 1 << 3 << 1;
        QTest::newRow("no part") << 4 << 0 << 0;
    }

    void everyPartOnceOnItsOwnThread()
    {
        QFETCH(int, threads);
        QFETCH(int, parts);
        QFETCH(int, ran);
        BandPool pool(threads);
        QCOMPARE(pool.threads(), threads);
        std::vector<int> times(size_t(std::max(parts, threads)), 0);
        std::vector<std::thread::id> on(times.size());
        auto part = [&](int i) {
            ++times[size_t(i)];
            on[size_t(i)] = std::this_thread::get_id();
        };
        pool.run(parts, part);
        std::set<std::thread::id> threadsUsed;
        for (int i = 0; i < int(times.size()); ++i) {
            QCOMPARE(times[size_t(i)], i < ran ? 1 : 0);
            if (i < ran)
                threadsUsed.insert(on[size_t(i)]);
        }
        QCOMPARE(int(threadsUsed.size()), ran);
        if (ran > 0)
            QCOMPARE(on[0], std::this_thread::get_id()); // part 0 is the caller's
    }

    // Each round sees what the last one wrote, and returns with its own work done.
    void roundAfterRound()
    {
        BandPool pool(5);
        std::vector<long> sums(5, 0);
        for (int round = 1; round <= 2000; ++round) {
            auto part = [&](int i) { sums[size_t(i)] += round; };
            pool.run(1 + round % 5, part);
        }
        long total = 0;
        for (long s : sums)
            total += s;
        long expected = 0;
        for (int round = 1; round <= 2000; ++round)
            expected += long(round) * (1 + round % 5);
        QCOMPARE(total, expected);
    }

    void endsWithoutARound()
    {
        for (int i = 0; i < 20; ++i)
            BandPool pool(8);
    }
};

QTEST_APPLESS_MAIN(TestBandPool)
#include "tst_band_pool.moc"
