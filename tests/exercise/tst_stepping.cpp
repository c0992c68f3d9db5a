// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question/answer counter: where each button leads from every state, and what the window
// shows for it.

#include "exercise/Stepping.h"

#include <QTest>

// Checks a signed step counter in which -k stands for question k and +k for answer k, with k from
// 1 to 7. The rows of stepFrom_data cover both directions from all fourteen states,
// walksTheWholeSequence chains steps so that each result feeds the next call, and
// whatTheWindowShows compares the caption, tooltip and number derived from a state. Each _data
// slot fills the table that the slot of the same name fetches row by row, so column names and
// types must agree between the two.
class TestStepping : public QObject
{
    Q_OBJECT

private slots:
    void stepFrom_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("after");

        const int forward = int(StepDirection::Forward);
        const int back = int(StepDirection::Back);
        for (int k = 1; k <= 7; ++k) {
            QTest::newRow(qPrintable(QStringLiteral("question %1, forward").arg(k)))
                << -k << forward << k;
            // Back from question k leads to the answer before it, so -4 gives 3. Question 1 has
            // nothing before it and stays at -1, just as answer 7 stays at 7 going forward.
            QTest::newRow(qPrintable(QStringLiteral("question %1, back").arg(k)))
                << -k << back << (k == 1 ? -1 : k - 1);
            QTest::newRow(qPrintable(QStringLiteral("answer %1, forward").arg(k)))
                << k << forward << (k == 7 ? 7 : -(k + 1));
            QTest::newRow(qPrintable(QStringLiteral("answer %1, back").arg(k))) << k << back << -k;
        }
    }
    void stepFrom()
    {
        QFETCH(int, before);
        QFETCH(int, direction);
        QFETCH(int, after);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(int(::stepFrom(std::int16_t(before), StepDirection(direction))), after);
    }

    // Forward from question 1 visits every question and answer once, and back retraces it.
    void walksTheWholeSequence()
    {
        QList<int> forward{-1};
        // Thirteen steps lead from -1 to 7; the fourteenth checks that the end holds, hence the
        // second 7 in the expected list.
        for (int i = 0; i < 14; ++i)
            forward << ::stepFrom(std::int16_t(forward.back()), StepDirection::Forward);
        const QList<int> expected{-1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6, -7, 7, 7};
        QCOMPARE(forward, expected);

        QList<int> back{7};
        for (int i = 0; i < 14; ++i)
            back << ::stepFrom(std::int16_t(back.back()), StepDirection::Back);
        // Starting at rbegin() + 1 drops the repeated 7, and the extra -1 stands for the step that
        // stays at question 1.
        QList<int> reversed(expected.rbegin() + 1, expected.rend());
        reversed << -1;
        QCOMPARE(back, reversed);
    }

    void whatTheWindowShows_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("number");

        const QString toAnswer = QStringLiteral(" Clique ici pour avoir la réponse ");
        const QString toNext = QStringLiteral(" Clique ici pour passer à la question suivante ");
        QTest::newRow("question 1")
            << -1 << QStringLiteral("Question") << toAnswer << QStringLiteral(" 1 ");
        QTest::newRow("answer 1") << 1 << QStringLiteral("Réponse") << toNext
                                  << QStringLiteral(" 1 ");
        QTest::newRow("question 7")
            << -7 << QStringLiteral("Question") << toAnswer << QStringLiteral(" 7 ");
        QTest::newRow("answer 7") << 7 << QStringLiteral("Réponse") << toNext
                                  << QStringLiteral(" 7 ");
    }
    void whatTheWindowShows()
    {
        QFETCH(int, etape);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        QFETCH(QString, number);
        QCOMPARE(stepCaption(std::int16_t(etape)), caption);
        QCOMPARE(forwardToolTip(std::int16_t(etape)), toolTip);
        QCOMPARE(stepNumberText(std::int16_t(etape)), number);
    }
};

QTEST_APPLESS_MAIN(TestStepping)
#include "tst_stepping.moc"
