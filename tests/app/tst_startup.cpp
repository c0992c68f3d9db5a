// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it is created, and Form_Load: what it does in which order, and where it leaves
// the window.

#include "FormFixture.h"

#include <QTest>

#include <memory>

namespace
{

// Checks the form in two stages: as constructed, and as Form_Load leaves it. A fake window system
// records each request together with the window's rectangle, the number of layout passes,
// ChargementFini and Etape at that moment, so that the order of the steps can be compared as lines
// of text. Probes on the controls show that nothing moves before the first layout pass. A second
// form that is never loaded serves as the reference for what the layout has moved.
QString callText(const FakeWindowSystem::Call& c)
{
    return QStringLiteral("%1 %2 passes %3 loaded %4 step %5")
        .arg(c.what, rectText(c.window.left, c.window.top, c.window.width, c.window.height))
        .arg(c.layoutPasses)
        .arg(c.chargementFini)
        .arg(c.etape);
}

// Searches the form's list for the first control of that name. An unknown name ends the whole test
// program through qFatal, so callers need not check the result. The reference points into the form
// and must not be used after the form is gone.
Control& controlNamed(Form1& form, const QString& name)
{
    for (Control* c : form.controls()) {
        if (c->name() == name)
            return *c;
    }
    qFatal("no control %s", qPrintable(name));
}

} // namespace

class TestStartup : public FormTest
{
    Q_OBJECT

private slots:
    // The eleven controls as the window is created, before anything has run.
    void controlsAtCreation_data()
    {
        // Places are in twips, as left, top, width, height. The tab indexes run from 0 to 10, each
        // used once, though the rows are not in that order.
        QTest::addColumn<QString>("name");
        QTest::addColumn<TwipRect>("place");
        QTest::addColumn<int>("tabIndex");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("toolTip");

        auto row = [](const char* name, TwipRect place, int tab, bool shown, QString tip) {
            // The name serves twice: as the row's label and, read as UTF-8, as the key
            // controlNamed looks up. The accent in CommandRéduire is lost if the conversion is
            // changed to Latin-1.
            QTest::newRow(name) << QString::fromUtf8(name) << place << tab << shown << tip;
        };
        row("Picture1(1)", {45, 4830, 180, 270}, 10, false, QString());
        row("Picture1(0)", {480, 4830, 180, 270}, 9, true, QString());
        row("PictDonc", {1065, 4455, 6015, 1440}, 7, true, QString());
        row("PictLogo", {7125, 4920, 1140, 945}, 6, true, QString());
        row("CommandFin", {7995, 15, 270, 285}, 5, true, QStringLiteral(" Quitter "));
        row("CommandAgrandir", {7710, 30, 270, 285}, 4, true, QStringLiteral("Agrandir"));
        row("CommandRéduire", {7410, 30, 270, 285}, 3, true, QStringLiteral(" Réduire "));
        row("PictHypo", {1080, 45, 6285, 1050}, 1, true, QString());
        row("Figure", {3285, 1425, 2340, 2340}, 0, true,
            QStringLiteral("Clique sur la figure pour l'activer"));
        row("Label2", {135, 4560, 735, 210}, 8, true, QString());
        row("Label1", {105, 195, 645, 195}, 2, true, QString());
    }
    void controlsAtCreation()
    {
        QFETCH(QString, name);
        QFETCH(TwipRect, place);
        QFETCH(int, tabIndex);
        QFETCH(bool, shown);
        QFETCH(QString, toolTip);

        // Form_Load is deliberately not called here: it lays the controls out and would replace
        // the places under test.
        Form1 form(*m_metrics, kScreen4by3);
        const Control& c = controlNamed(form, name);
        QCOMPARE(rectText(c.Left(), c.Top(), c.Width(), c.Height()),
                 rectText(place.left, place.top, place.width, place.height));
        QCOMPARE(c.TabIndex(), tabIndex);
        QCOMPARE(c.Visible(), shown);
        QCOMPARE(c.ToolTipText(), toolTip);
    }

    // Fonts, colours and captions as created.
    void appearanceAtCreation()
    {
        Form1 form(*m_metrics, kScreen4by3);
        // Zero in both means not loaded and no step yet; Form_Load turns them into 1 and -1.
        QCOMPARE(form.ChargementFini, std::int16_t(0));
        QCOMPARE(form.Etape, std::int16_t(0));
        QCOMPARE(form.window().ScaleWidth(), 8280.0f);
        QCOMPARE(form.window().ScaleHeight(), 5895.0f);

        for (PictureBox* pane : {&form.PictHypo, &form.PictDonc}) {
            // The extra parentheses are needed: the comma inside the braces would otherwise split
            // the macro's argument in two.
            QCOMPARE(pane->font(), (FontSpec{QStringLiteral("Comic Sans MS"), 8.25f}));
            QCOMPARE(pane->ForeColor(), RGB(0, 0, 128));
            QCOMPARE(pane->BackColor(), RGB(255, 251, 240));
            QCOMPARE(pane->BorderStyle(), 0);
        }
        QCOMPARE(form.PictLogo.ForeColor(), RGB(149, 157, 255));
        QCOMPARE(form.PictLogo.BackColor(), RGB(255, 251, 240));
        QCOMPARE(form.PictLogo.BorderStyle(), 1);
        for (int i : {0, 1}) {
            // The step buttons have the system's window colour, not the fixed cream of the panes,
            // and nothing is drawn in them yet.
            QCOMPARE(form.Picture1(i).BackColor(), kSystemWindowColour);
            QVERIFY(form.Picture1(i).image().ops().empty());
        }
        for (CommandButton* b : {&form.CommandFin, &form.CommandAgrandir, &form.CommandRéduire}) {
            QCOMPARE(b->font(), (FontSpec{QStringLiteral("Webdings"), 8.25f}));
            QCOMPARE(b->BackColor(), RGB(224, 224, 224));
        }
        QCOMPARE(form.CommandFin.Caption(), QStringLiteral("r"));
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("1"));
        QCOMPARE(form.CommandRéduire.Caption(), QStringLiteral("0"));
        for (Label* l : {&form.Label1, &form.Label2}) {
            QCOMPARE(l->font(), (FontSpec{QStringLiteral("Arial"), 8.25f}));
            QCOMPARE(l->ForeColor(), RGB(0, 0, 192));
            QCOMPARE(l->BackColor(), RGB(255, 251, 240));
        }
        QCOMPARE(form.Label1.Caption(), QStringLiteral("Construction"));
        QCOMPARE(form.Label2.Caption(), QStringLiteral("Observations"));
        QVERIFY(!form.LabelNuméro.Visible());
    }

    // Top then Left to the origin; the height while the layout is held back, the width once it
    // may run; one pass with both final dimensions; then show and repaint.
    void loadRunsItsStepsInOrder()
    {
        Form1 form(*m_metrics, kScreen4by3);
        // Off the origin on both axes, so that each of the two moves shows up as a change. The
        // window system is attached only afterwards, which keeps these two settings out of the
        // recorded calls.
        form.window().setLeft(300);
        form.window().setTop(450);
        FakeWindowSystem system(form, {});
        form.window().setWindowSystem(&system);
        form.Form_Load();

        QStringList calls;
        for (const auto& c : system.calls)
            calls << callText(c);
        // Read down the lines: Top goes to 0 while Left is still 300, then Left follows. The
        // height is set with loaded 0, so no pass runs. The width comes with loaded 1, and its
        // line still says 0 passes because the request is recorded before the layout it sets off.
        // By the time of show the count is 1.
        const QStringList expected = {
            QStringLiteral("geometry (300, 0) 8280 x 5895 passes 0 loaded 0 step 0"),
            QStringLiteral("geometry (0, 0) 8280 x 5895 passes 0 loaded 0 step 0"),
            QStringLiteral("geometry (0, 0) 8280 x 17985 passes 0 loaded 0 step -1"),
            QStringLiteral("geometry (0, 0) 24000 x 17985 passes 0 loaded 1 step -1"),
            QStringLiteral("show (0, 0) 24000 x 17985 passes 1 loaded 1 step -1"),
            QStringLiteral("repaint (0, 0) 24000 x 17985 passes 1 loaded 1 step -1"),
        };
        QCOMPARE(calls, expected);
    }

    // The resize run by the height changes nothing; the first pass finds start-up done and
    // question 1 set, and every control still where it was created.
    void firstResizeIsHeldBack()
    {
        Form1 form(*m_metrics, kScreen4by3);
        // The first entry of the description is left out here and below, so that both lists hold
        // the same part of it and can be compared.
        const QStringList created = describe(form).mid(1);
        FakeWindowSystem system(form, {});
        form.window().setWindowSystem(&system);
        FormProbes probes(form);

        QStringList beforeFirstPass;
        // No count can be -1, so the comparison with 0 also fails if the awaited geometry request
        // never comes.
        int changesBeforeFirstPass = -1;
        system.onCall = [&](const FakeWindowSystem::Call& c) {
            // The request for the height still carries the width 8280, so a width of 24000 picks
            // out the later one. By then the resize set off by the height is over and the first
            // pass has not begun, which is the moment to look at the controls.
            if (c.what == u"geometry" && c.window.width == 24000) {
                changesBeforeFirstPass = probes.total();
                beforeFirstPass = describe(form).mid(1);
            }
        };
        // A value that neither variable takes marks "nothing seen yet". Only the first change of
        // PictHypo is kept, and if the layout never touched the pane the -99 would remain and fail
        // the test.
        std::int16_t loadedInPass = -99, stepInPass = -99;
        probes.of(form.PictHypo).onChange = [&] {
            if (loadedInPass == -99) {
                loadedInPass = form.ChargementFini;
                stepInPass = form.Etape;
            }
        };
        form.Form_Load();

        QCOMPARE(changesBeforeFirstPass, 0);
        QCOMPARE(beforeFirstPass, created);
        QCOMPARE(loadedInPass, std::int16_t(1));
        QCOMPARE(stepInPass, std::int16_t(-1));
    }

    // On a 4:3 screen the start-up size passes every limit: the window fills the screen less
    // 15 twips, with the controls laid out and question 1 set.
    void stateAtTheEnd()
    {
        Form1 form(*m_metrics, kScreen4by3);
        // No window system is attached here, so this state is reached without one.
        form.Form_Load();

        const Window& w = form.window();
        QCOMPARE(rectText(w.Left(), w.Top(), w.Width(), w.Height()), rectText(0, 0, 24000, 17985));
        QCOMPARE(w.WindowState(), int(kNormal));
        // Height and width are both set during start-up, yet one pass is counted, since the
        // height's resize is held back.
        QCOMPARE(form.layoutPasses(), 1);
        QCOMPARE(form.ChargementFini, std::int16_t(1));
        QCOMPARE(form.Etape, std::int16_t(-1));
        // The caption from creation is still there: "Question" and "Réponse" come with the clicks
        // on the step buttons.
        QCOMPARE(form.Label2.Caption(), QStringLiteral("Observations"));
        QVERIFY(!form.Picture1(1).Visible());
        QVERIFY(form.Picture1(0).Visible());
        QCOMPARE(form.Picture1(0).ToolTipText(), QString());
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("1"));
        QCOMPARE(form.CommandAgrandir.ToolTipText(), QStringLiteral("Agrandir"));
        QVERIFY(!form.LabelNuméro.Visible());

        // Everything but the step buttons has been placed by the layout.
        Form1 fresh(*m_metrics, kScreen4by3);
        // One differing coordinate is enough to count as placed. The name is passed on as the
        // failure message, to tell which control stayed put.
        for (const char* name : {"PictDonc", "PictLogo", "CommandFin", "CommandAgrandir",
                                 "CommandRéduire", "PictHypo", "Figure", "Label2", "Label1"}) {
            // A named string, not a temporary: GCC 14 takes a reference returned beside a
            // temporary argument for one into it.
            const QString controlName = QString::fromUtf8(name);
            const Control& before = controlNamed(fresh, controlName);
            const Control& after = controlNamed(form, controlName);
            QVERIFY2(rectText(after.Left(), after.Top(), after.Width(), after.Height()) !=
                         rectText(before.Left(), before.Top(), before.Width(), before.Height()),
                     name);
        }
        // The step buttons are the exception and must match the unloaded form exactly.
        for (int i : {0, 1}) {
            const Control& before = fresh.Picture1(i);
            const Control& after = form.Picture1(i);
            QCOMPARE(rectText(after.Left(), after.Top(), after.Width(), after.Height()),
                     rectText(before.Left(), before.Top(), before.Width(), before.Height()));
        }
        // The single pass has also drawn both panes, not merely sized them.
        QVERIFY(!form.PictHypo.image().ops().empty());
        QVERIFY(!form.PictDonc.image().ops().empty());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
