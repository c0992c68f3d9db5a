// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finger presses which button: a small button's 24 x 24 target and its edges, a large
// button's own box, and the cut between neighbours, with the buttons as the layout draws them on
// an upright tablet (820 pixels wide).

#include "app/TouchTargets.h"

#include <QTest>

namespace
{

// The window buttons and the forward step button at 820 pixels wide, in the order that settles
// a cut: maximize, minimize, forward, close.
const std::vector<QRectF> kTablet = {
    {793, 2, 13, 12}, {781, 2, 12, 12}, {32, 322, 12, 18}, {807, 1, 12, 12}};
enum : int { None = -1, Maximize = 0, Minimize = 1, Forward = 2, Close = 3 };

} // namespace

class TestTouchTargets : public QObject
{
    Q_OBJECT

private slots:
    void aFingerPressesTheButtonWhoseTargetItIsIn_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("button");

        // The step button, 12 x 18 at (32, 322): its target is 24 x 24 about its centre (38, 331).
        QTest::newRow("step: its centre") << QPointF(38, 331) << int(Forward);
        QTest::newRow("step: target's left edge") << QPointF(26, 331) << int(Forward);
        QTest::newRow("step: just left of it") << QPointF(25.99, 331) << int(None);
        QTest::newRow("step: just inside the right edge") << QPointF(49.99, 331) << int(Forward);
        QTest::newRow("step: the right edge, outside") << QPointF(50, 331) << int(None);
        QTest::newRow("step: target's top edge") << QPointF(38, 319) << int(Forward);
        QTest::newRow("step: just above it") << QPointF(38, 318.99) << int(None);
        QTest::newRow("step: the bottom edge, outside") << QPointF(38, 343) << int(None);
        QTest::newRow("step: the target's corner") << QPointF(26, 319) << int(Forward);

        // Maximize ends at 806, close starts at 807: the cut is at 806.5, and maximize has it.
        QTest::newRow("maximize: on the line with close") << QPointF(806.5, 8) << int(Maximize);
        QTest::newRow("close: just right of the line") << QPointF(806.51, 8) << int(Close);
        QTest::newRow("maximize: the gap's left half") << QPointF(806.2, 8) << int(Maximize);
        QTest::newRow("close: the window's last column") << QPointF(819.9, 8) << int(Close);
        QTest::newRow("close: above it, its target's top") << QPointF(813, -5) << int(Close);
        QTest::newRow("close: below it, its target's bottom") << QPointF(813, 18.9) << int(Close);
        QTest::newRow("close: under its target") << QPointF(813, 19) << int(None);
        // Minimize and maximize meet at 793: the edge is maximize's, both from the cut and as
        // its first column.
        QTest::newRow("maximize: the edge it shares with minimize")
            << QPointF(793, 8) << int(Maximize);
        QTest::newRow("minimize: just left of that edge") << QPointF(792.99, 8) << int(Minimize);
        QTest::newRow("minimize: its target's left edge") << QPointF(775, 8) << int(Minimize);
        QTest::newRow("minimize: left of its target") << QPointF(774.99, 8) << int(None);
    }

    void aFingerPressesTheButtonWhoseTargetItIsIn()
    {
        QFETCH(QPointF, at);
        QFETCH(int, button);
        QCOMPARE(TouchTargets(kTablet).at(at), button);
    }

    void targetsAreAtLeastTheLeastSideUnlessANeighbourCutsThem_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QRectF>("target");
        QTest::newRow("a small button: 24 x 24 about its centre")
            << QRectF(32, 322, 12, 18) << QRectF(26, 319, 24, 24);
        QTest::newRow("a large button: its own box")
            << QRectF(3752, 2, 43, 41) << QRectF(3752, 2, 43, 41);
        QTest::newRow("wide but low: as wide as it is, 24 high")
            << QRectF(100, 100, 40, 10) << QRectF(100, 93, 40, 24);
    }

    void targetsAreAtLeastTheLeastSideUnlessANeighbourCutsThem()
    {
        QFETCH(QRectF, box);
        QFETCH(QRectF, target);
        QCOMPARE(TouchTargets::reach(box), target);
        QCOMPARE(TouchTargets({box}).target(0), target);
    }

    // Each button keeps the half of the ground between it and its neighbour, whichever is
    // given first; only the line itself goes by the order.
    void aCutIsHalfwayBetweenTheButtons()
    {
        const TouchTargets targets(kTablet);
        QCOMPARE(targets.target(Maximize), QRectF(793, -4, 13.5, 24));
        QCOMPARE(targets.target(Close), QRectF(806.5, -5, 18.5, 24));
        QCOMPARE(targets.target(Minimize), QRectF(775, -4, 18, 24));

        const TouchTargets closeFirst({kTablet[Close], kTablet[Maximize]});
        QCOMPARE(closeFirst.at({806.5, 8}), 0);
        QCOMPARE(closeFirst.at({806.49, 8}), 1);
        QCOMPARE(closeFirst.target(1).right(), targets.target(Maximize).right());
    }

    void aButtonNotGivenHasNoTarget()
    {
        // The back step button hidden: a finger where its target would be presses nothing.
        QCOMPARE(TouchTargets(kTablet).at({9, 331}), int(None));
        QCOMPARE(TouchTargets({}).at({9, 331}), int(None));
    }
};

QTEST_APPLESS_MAIN(TestTouchTargets)
#include "tst_touch_targets.moc"
