// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two step buttons: every state with both buttons, and what each click does to the label,
// the buttons and the observation pane.

#include "FormFixture.h"

#include "exercise/Texts.h"

#include <QTest>

#include <cstdlib>
#include <memory>

namespace
{

// Drives the form through its questions and answers by calling the click handler directly, then
// compares the label, step number, buttons and observation pane with what the new state requires.
// Etape holds the state: -k for question k and k for answer k, with k from 1 to 7. Each row starts
// from a freshly loaded form, replays a path of clicks to its starting state and makes one more
// click, the one under test. The enumerators are the indexes of the buttons in Picture1.
enum Button : std::int16_t { Forward = 0, Back = 1 };

const QString kToAnswer = QStringLiteral(" Clique ici pour avoir la réponse ");
const QString kToNextQuestion = QStringLiteral(" Clique ici pour passer à la question suivante ");

// The forward clicks from start-up that reach a state: question 1, answer 1, question 2, ...
QString forwardTo(int etape)
{
    // Question k takes 2(k - 1) clicks and answer k takes 2k - 1: question 3 (-3) gives "ffff",
    // answer 7 gives thirteen. Zero is no state here and must not be passed.
    return QString(etape < 0 ? 2 * (-etape - 1) : 2 * etape - 1, u'f');
}

} // namespace

class TestStepButtons : public FormTest
{
    Q_OBJECT

private slots:
    void click_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("caption");

        const QString question = QStringLiteral("Question");
        const QString answer = QStringLiteral("Réponse");
        // A path left out is null and is replaced by the shortest way forward; a row gives its own
        // when the way there matters.
        auto row = [](const QString& name, int before, Button button, int after, QString caption,
                      QString path = QString()) {
            QTest::newRow(qPrintable(name)) << (path.isNull() ? forwardTo(before) : path) << before
                                            << int(button) << after << caption;
        };
        row(QStringLiteral("question 1 at start-up, back: nothing changes"), -1, Back, -1,
            QStringLiteral("Observations"));
        // For k = 3: question 3 goes forward to answer 3 and back to answer 2; answer 3 goes
        // forward to question 4 and back to question 3.
        for (int k = 1; k <= 7; ++k) {
            row(QStringLiteral("question %1, forward: answer %1").arg(k), -k, Forward, k, answer);
            if (k >= 2)
                row(QStringLiteral("question %1, back: answer %2").arg(k).arg(k - 1), -k, Back,
                    k - 1, answer);
            if (k <= 6)
                row(QStringLiteral("answer %1, forward: question %2").arg(k).arg(k + 1), k, Forward,
                    -(k + 1), question);
            else
                row(QStringLiteral("answer 7, forward: nothing changes"), 7, Forward, 7, answer);
            row(QStringLiteral("answer %1, back: question %1").arg(k), k, Back, -k, question);
        }
        // Same state and click as the first row, but after "fb" the caption is "Question" and no
        // longer "Observations", so the expected caption depends on the path.
        row(QStringLiteral("question 1 reached again, back: nothing changes"), -1, Back, -1,
            question, QStringLiteral("fb"));
    }
    void click()
    {
        QFETCH(QString, path);
        QFETCH(int, before);
        QFETCH(int, button);
        QFETCH(int, after);
        QFETCH(QString, caption);

        Form1 form(*m_metrics, kScreen4by3);
        form.Form_Load();
        for (QChar step : path)
            form.Picture1_Click(step == u'f' ? Forward : Back);
        // Makes sure the path has led to the intended state; otherwise the checks below would
        // judge another click.
        QCOMPARE(int(form.Etape), before);
        const int passes = form.layoutPasses();
        const QString construction = describeOps(form.PictHypo.image());
        // Attached after the path has been replayed, so it counts the clears of the tested click
        // alone.
        ControlProbe donc(form.PictDonc);

        form.Picture1_Click(std::int16_t(button));

        QCOMPARE(int(form.Etape), after);
        QCOMPARE(form.Label2.Caption(), caption);
        // The tooltip is set even at answer 7, where the button itself is hidden.
        QCOMPARE(form.Picture1(0).ToolTipText(), after < 0 ? kToAnswer : kToNextQuestion);
        // Forward is hidden at the last answer and Back at question 1. The handler is still called
        // for them in the rows where nothing changes.
        QCOMPARE(form.Picture1(0).Visible(), after < 7);
        QCOMPARE(form.Picture1(1).Visible(), after != -1);

        // The label is fitted to its caption again and centred in the left margin.
        const FontSpec labelFont{kArial, form.Label2.FontSize()};
        COMPARE_TWIPS(form.Label2.Width(), m_metrics->faces.lineWidth(labelFont, caption));
        COMPARE_TWIPS(form.Label2.Left(), (form.PictHypo.Left() - form.Label2.Width()) / 2);

        // The step number under the label.
        QVERIFY(form.LabelNuméro.Visible());
        // The sign is dropped, so question 3 and answer 3 both show " 3 ". The number appears even
        // when Back at start-up leaves the state at -1.
        QCOMPARE(form.LabelNuméro.Caption(), QStringLiteral(" %1 ").arg(std::abs(after)));
        COMPARE_TWIPS(form.LabelNuméro.Left(),
                      (form.PictDonc.Left() - form.LabelNuméro.Width()) / 2);

        // The observation pane is rewritten, the same three texts in every state; nothing is
        // laid out again.
        QCOMPARE(donc.clears, 1);
        const auto& texts = observationTexts();
        QCOMPARE(printedText(form.PictDonc.image()),
                 QString(texts[0] + texts[1] + texts[2]).remove(QChar(13)));
        QCOMPARE(form.layoutPasses(), passes);
        // The construction pane must hold the same drawing operations as before the click.
        QCOMPARE(describeOps(form.PictHypo.image()), construction);
        for (int i : {0, 1}) {
            const Control& b = form.Picture1(i);
            QCOMPARE(rectText(b.Left(), b.Top(), b.Width(), b.Height()),
                     rectText(i == 0 ? 480 : 45, 4830, 180, 270));
        }
    }

    // The step number keeps its place under the label when the window is laid out again.
    void stepNumberFollowsTheLayout()
    {
        Form1 form(*m_metrics, kScreen4by3);
        form.Form_Load();
        // Two clicks lead from question 1 through answer 1 to question 2, hence the " 2 " below.
        form.Picture1_Click(Forward);
        form.Picture1_Click(Forward);
        form.window().setWidth(12000);
        form.window().setHeight(8985);

        const Label& number = form.LabelNuméro;
        QCOMPARE(number.Caption(), QStringLiteral(" 2 "));
        QVERIFY(number.Visible());
        QCOMPARE(number.FontSize(), form.Label2.FontSize());
        // Top and Left are compared with the label and pane as they now stand, so the number must
        // have moved along with them.
        COMPARE_TWIPS(number.Top(), form.Label2.Top() + form.Label2.Height());
        COMPARE_TWIPS(number.Left(), (form.PictDonc.Left() - number.Width()) / 2);
    }
};

QTEST_MAIN(TestStepButtons)
#include "tst_stepbuttons.moc"
