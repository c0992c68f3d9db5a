// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quickest of several ways of painting the same pixels, as the machine's load changes.

#include "figure/PathChoice.h"

#include <QTest>

#include <limits>
#include <vector>

namespace
{

// Runs `frames` frames, each way taking what `cost` says for that frame, and returns the ways
// chosen.
template <typename Cost> std::vector<int> run(PathChoice& choice, int frames, Cost cost)
{
    std::vector<int> chosen;
    for (int f = 0; f < frames; ++f) {
        const int way = choice.next();
        chosen.push_back(way);
        choice.took(way, cost(way, f));
    }
    return chosen;
}

int count(const std::vector<int>& ways, int way, size_t from = 0)
{
    int n = 0;
    for (size_t i = from; i < ways.size(); ++i)
        n += ways[i] == way;
    return n;
}

} // namespace

class TestPathChoice : public QObject
{
    Q_OBJECT

private slots:
    void eachWayFirstTheFirstWarmed()
    {
        PathChoice choice(3);
        const std::vector<int> chosen = run(choice, 6, [](int, int) { return 1.0; });
        // The first frame of each way warms caches and is not counted: two frames each.
        QCOMPARE(chosen, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    }

    void keepsToTheQuickest_data()
    {
        QTest::addColumn<int>("quickest");
        QTest::newRow("the first") << 0;
        QTest::newRow("the second") << 1;
        QTest::newRow("the last") << 2;
    }

    void keepsToTheQuickest()
    {
        QFETCH(int, quickest);
        PathChoice choice(3, 24);
        const std::vector<int> chosen =
            run(choice, 96, [quickest](int way, int) { return way == quickest ? 2.0 : 3.0; });
        // After the six frames that try them, another only on every 24th frame (the 24th, 48th,
        // 72nd and 96th, counted from one).
        QCOMPARE(count(chosen, quickest, 6), 90 - 4);
    }

    void triesTheOthersAgainNowAndThen()
    {
        PathChoice choice(3, 10);
        const std::vector<int> chosen =
            run(choice, 66, [](int way, int) { return way == 0 ? 1.0 : 5.0; });
        // Frames 10, 20, ... 60 each try the way least lately tried, in turn.
        QCOMPARE(count(chosen, 1, 6), 3);
        QCOMPARE(count(chosen, 2, 6), 3);
    }

    // The machine gets busy on the threads' cores: one pass becomes the quickest, and is kept
    // once a few retries have told.
    void followsTheLoad()
    {
        PathChoice choice(2, 8);
        const auto cost = [](int way, int frame) {
            const bool busy = frame >= 40;
            return way == 0 ? (busy ? 9.0 : 2.0) : 4.0;
        };
        const std::vector<int> chosen = run(choice, 200, cost);
        const std::vector<int> before(chosen.begin() + 4, chosen.begin() + 40);
        const std::vector<int> after(chosen.begin() + 100, chosen.end());
        QVERIFY(count(before, 0) >= 31);
        QVERIFY(count(after, 1) >= 87);
    }

    void aNewSizeStartsAgain()
    {
        PathChoice choice(2);
        run(choice, 20, [](int way, int) { return way == 0 ? 5.0 : 1.0; });
        choice.restart();
        const std::vector<int> chosen = run(choice, 4, [](int, int) { return 1.0; });
        QCOMPARE(chosen, (std::vector<int>{0, 0, 1, 1}));
    }

    void aTimeThatIsNotANumberIsLeftOut()
    {
        PathChoice choice(2);
        run(choice, 4, [](int way, int) { return way == 0 ? 1.0 : 2.0; });
        choice.took(0, std::numeric_limits<double>::quiet_NaN());
        choice.took(7, 0.1);
        QCOMPARE(choice.next(), 0);
    }
};

QTEST_APPLESS_MAIN(TestPathChoice)
#include "tst_path_choice.moc"
