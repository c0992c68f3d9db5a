// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three buttons that stand in for the frame's own, and the mouse move that keeps a normal
// window on the screen and the maximize button in step with the window state.

#include "FormFixture.h"

#include <QTest>

#include <memory>

namespace
{

QString frameOf(const Window& w)
{
    return rectText(w.Left(), w.Top(), w.Width(), w.Height());
}

// A window on a 1600 x 1200 screen, laid out once at the frame given, its window system
// granting every request and maximizing it to `maximized`.
struct PlacedWindow {
    PlacedWindow(TextMetrics& metrics, TwipRect frame, TwipRect maximized = {0, 0, 24000, 17985})
        : form(metrics, kScreen4by3), system(form, maximized)
    {
        placeWindow(form, frame);
        form.Form_Resize();
        form.window().setWindowSystem(&system);
    }
    Form1 form;
    FakeWindowSystem system;
};

} // namespace

class TestWindowButtons : public FormTest
{
    Q_OBJECT

    void checkUnchangingToolTips(const Form1& form)
    {
        QCOMPARE(form.CommandFin.ToolTipText(), QStringLiteral(" Quitter "));
        QCOMPARE(form.CommandRéduire.ToolTipText(), QStringLiteral(" Réduire "));
    }

private slots:
    // Maximize lays the window out for the maximized size, without the limits, before the
    // caption turns to the restore symbol; the tooltip waits for the next mouse move.
    void maximizeThenRestore()
    {
        // Maximized too wide for the normal state's limits.
        PlacedWindow placed(*m_metrics, {1500, 900, 12000, 8985}, {0, 0, 24000, 9000});
        Form1& form = placed.form;
        FormProbes probes(form);
        int passesWhenCaptionSet = -1;
        probes.of(form.CommandAgrandir).onChange = [&] {
            if (passesWhenCaptionSet < 0 && form.CommandAgrandir.Caption() == u"2")
                passesWhenCaptionSet = form.layoutPasses();
        };

        form.CommandAgrandir_Click();
        QCOMPARE(form.window().WindowState(), int(kMaximized));
        QCOMPARE(frameOf(form.window()), rectText(0, 0, 24000, 9000));
        QCOMPARE(form.layoutPasses(), 2);
        QCOMPARE(passesWhenCaptionSet, 2);
        // Echelle (9000 + 15) / 7200: the close button 180.3 wide, 15 from the right edge.
        COMPARE_TWIPS(form.CommandFin.Left(), 23804.7);
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("2"));
        QCOMPARE(form.CommandAgrandir.ToolTipText(), QStringLiteral("Agrandir"));
        QCOMPARE(probes.of(form.PictLogo).focus, 1);
        QCOMPARE(probes.of(form.CommandAgrandir).focus, 0);

        form.CommandAgrandir_Click();
        QCOMPARE(form.window().WindowState(), int(kNormal));
        QCOMPARE(frameOf(form.window()), rectText(1500, 900, 12000, 8985));
        QCOMPARE(form.layoutPasses(), 3);
        // Echelle 1.25 again: 180 wide.
        COMPARE_TWIPS(form.CommandFin.Left(), 11805);
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("1"));
        QCOMPARE(form.CommandAgrandir.ToolTipText(), QStringLiteral("Agrandir"));
        QCOMPARE(probes.of(form.PictLogo).focus, 2);
        QCOMPARE(probes.of(form.CommandAgrandir).focus, 0);
        checkUnchangingToolTips(form);
    }

    // Back in the normal state the limits apply again: here the screen shrank meanwhile.
    void restoreAppliesTheLimits()
    {
        PlacedWindow placed(*m_metrics, {0, 0, 20000, 14985});
        Form1& form = placed.form;
        form.CommandAgrandir_Click();
        form.window().screenChanged(kScreen1024);

        form.CommandAgrandir_Click();
        QCOMPARE(form.window().WindowState(), int(kNormal));
        QCOMPARE(frameOf(form.window()), rectText(0, 0, 15360, 11505));
    }

    // A screen that changes while the program runs (a projector plugged in, the resolution
    // changed) is met at once, as a resize of the frame: a normal window is held to the new
    // screen's limits and pulled back onto it, a maximized one fills it, a minimized one waits.
    void screenChangeRefitsTheWindow_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<TwipRect>("start");
        QTest::addColumn<ScreenSize>("before");
        QTest::addColumn<ScreenSize>("after");
        QTest::addColumn<TwipRect>("expected");
        QTest::addColumn<int>("passes");
        // Where the last pass put the close button: the new size's scale at work.
        QTest::addColumn<float>("closeLeft");

        constexpr ScreenSize k1366{20490, 11520};
        QTest::newRow("normal, at the origin, 1920 x 1080 to 1366 x 768: the new limits")
            << int(kNormal) << TwipRect{0, 0, 28800, 16185} << kScreen16by9 << k1366
            << TwipRect{0, 0, 20480, 11505} << 4 << 20234.6f;
        QTest::newRow("normal, partly off a smaller screen: pulled back, size kept")
            << int(kNormal) << TwipRect{6000, 3000, 12000, 8985} << kScreen4by3 << kScreen1024
            << TwipRect{3360, 2520, 12000, 8985} << 1 << 11805.0f;
        QTest::newRow("normal, a larger screen: laid out again, nothing moves")
            << int(kNormal) << TwipRect{0, 0, 15360, 11505} << kScreen1024 << kScreen4by3
            << TwipRect{0, 0, 15360, 11505} << 1 << 15114.6f;
        QTest::newRow("maximized: fills the new screen, without the limits")
            << int(kMaximized) << TwipRect{0, 0, 28800, 16200} << kScreen16by9 << k1366
            << TwipRect{0, 0, 20490, 11520} << 1 << 20244.3f;
        QTest::newRow("minimized: nothing until it is restored")
            << int(kMinimized) << TwipRect{0, 0, 28800, 16185} << kScreen16by9 << k1366
            << TwipRect{0, 0, 28800, 16185} << 0 << 0.0f;
    }
    void screenChangeRefitsTheWindow()
    {
        QFETCH(int, state);
        QFETCH(TwipRect, start);
        QFETCH(ScreenSize, before);
        QFETCH(ScreenSize, after);
        QFETCH(TwipRect, expected);
        QFETCH(int, passes);
        QFETCH(float, closeLeft);

        Form1 form(*m_metrics, before);
        // Maximizes to the whole screen, whichever it is.
        FakeWindowSystem system(form);
        placeWindow(form, start);
        form.window().setWindowSystem(&system);
        if (state != kNormal)
            form.window().systemStateChanged(state);
        const int passesBefore = form.layoutPasses();
        system.calls.clear();

        form.window().screenChanged(after);
        QCOMPARE(frameOf(form.window()),
                 rectText(expected.left, expected.top, expected.width, expected.height));
        QCOMPARE(form.layoutPasses() - passesBefore, passes);
        // The real window is told where to go, if anywhere.
        const bool moved =
            frameOf(form.window()) != rectText(start.left, start.top, start.width, start.height);
        QCOMPARE(!system.calls.empty(), moved);
        if (passes > 0)
            COMPARE_TWIPS(form.CommandFin.Left(), closeLeft);
    }

    // Maximized, then minimized, then put back to normal: the frame saved before maximizing
    // comes back, not the maximized one.
    void normalAfterMaximizedThenMinimized()
    {
        PlacedWindow placed(*m_metrics, {1500, 900, 12000, 8985});
        Form1& form = placed.form;
        form.CommandAgrandir_Click();
        form.CommandRéduire_Click();
        form.window().setWindowState(kNormal);
        QCOMPARE(frameOf(form.window()), rectText(1500, 900, 12000, 8985));
    }

    // Minimized, the layout does nothing and the panes keep their images; restored from the task
    // bar, it lays out again.
    void minimizeKeepsEverything()
    {
        PlacedWindow placed(*m_metrics, {1500, 900, 12000, 8985});
        Form1& form = placed.form;
        const QStringList before = describe(form).mid(1);
        FormProbes probes(form);

        form.CommandRéduire_Click();
        QCOMPARE(form.window().WindowState(), int(kMinimized));
        QCOMPARE(form.layoutPasses(), 1);
        QCOMPARE(describe(form).mid(1), before);
        QCOMPARE(probes.of(form.PictLogo).focus, 1);
        QCOMPARE(probes.total(), 1);

        form.window().systemStateChanged(kNormal);
        QCOMPARE(form.layoutPasses(), 2);
        QCOMPARE(probes.of(form.PictHypo).clears, 1);
    }

    void closeEndsTheProgram()
    {
        Form1 form(*m_metrics, kScreen4by3);
        form.Form_Load();
        FakeWindowSystem system(form, {});
        form.window().setWindowSystem(&system);
        const QStringList before = describe(form);

        form.CommandFin_Click();
        QCOMPARE(system.calls.size(), std::size_t(1));
        QCOMPARE(system.calls.front().what, QStringLiteral("end"));
        QCOMPARE(describe(form), before);
    }

    // In the normal state the mouse move pulls the window back onto the screen, rules in order,
    // strict tests, and never resizes it; then it shows the maximize symbol.
    void mouseMoveKeepsTheWindowOnScreen_data()
    {
        QTest::addColumn<TwipRect>("start");
        QTest::addColumn<QPointF>("end");

        QTest::newRow("inside the screen: not moved")
            << TwipRect{1000, 1000, 12000, 8985} << QPointF(1000, 1000);
        QTest::newRow("right edge beyond the screen's: moved left to meet it")
            << TwipRect{15000, 1000, 12000, 8985} << QPointF(12000, 1000);
        QTest::newRow("right edge exactly on the screen's: not moved")
            << TwipRect{12000, 1000, 12000, 8985} << QPointF(12000, 1000);
        QTest::newRow("bottom edge lower than 15 above the screen's: moved up")
            << TwipRect{1000, 10000, 12000, 8985} << QPointF(1000, 9000);
        QTest::newRow("bottom edge exactly 15 above the screen's: not moved")
            << TwipRect{1000, 9000, 12000, 8985} << QPointF(1000, 9000);
        QTest::newRow("beyond right and bottom: moved back on both")
            << TwipRect{20000, 15000, 12000, 8985} << QPointF(12000, 9000);
        QTest::newRow("left edge off the screen: put at 0")
            << TwipRect{-300, 1000, 12000, 8985} << QPointF(0, 1000);
        QTest::newRow("top edge off the screen: put at 0")
            << TwipRect{1000, -300, 12000, 8985} << QPointF(1000, 0);
        QTest::newRow("wider than the screen: ends at Left 0")
            << TwipRect{500, 1000, 26000, 8985} << QPointF(0, 1000);
        QTest::newRow("taller than the screen: ends at Top 0")
            << TwipRect{1000, 500, 12000, 19000} << QPointF(1000, 0);
        QTest::newRow("edge sum rounding onto the screen's edge in single precision: not moved")
            << TwipRect{0.0025f, 1000, 23999.998f, 8985} << QPointF(0.0025f, 1000);
    }
    void mouseMoveKeepsTheWindowOnScreen()
    {
        QFETCH(TwipRect, start);
        QFETCH(QPointF, end);

        Form1 form(*m_metrics, kScreen4by3);
        placeWindow(form, start);
        form.CommandAgrandir.setCaption(QStringLiteral("2"));
        FormProbes probes(form);

        form.Form_MouseMove(0, 0, 100, 100);
        QCOMPARE(frameOf(form.window()),
                 rectText(float(end.x()), float(end.y()), start.width, start.height));
        QCOMPARE(form.layoutPasses(), 0);
        QCOMPARE(form.CommandAgrandir.ToolTipText(), QStringLiteral(" Agrandir "));
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("1"));
        checkUnchangingToolTips(form);
        QCOMPARE(probes.total() - probes.of(form.CommandAgrandir).total(), 0);
    }

    // The window system may maximize or restore the window itself (a double click on the title
    // bar, the task bar): caption and tooltip follow at the next mouse move, and a maximized
    // frame reaching past the screen stays where it is.
    void mouseMoveFollowsStateChangedElsewhere()
    {
        PlacedWindow placed(*m_metrics, {1500, 900, 12000, 8985});
        Form1& form = placed.form;

        form.window().systemStateChanged(kMaximized);
        form.window().systemGeometryChanged({-60, -60, 24120, 18060}, {60, 400, 60, 60});
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("1"));
        const int passes = form.layoutPasses();
        form.Form_MouseMove(0, 0, 0, 0);
        QCOMPARE(form.CommandAgrandir.ToolTipText(), QStringLiteral(" Restaurer "));
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("2"));
        QCOMPARE(frameOf(form.window()), rectText(-60, -60, 24120, 18060));
        QCOMPARE(form.layoutPasses(), passes);

        form.window().systemStateChanged(kNormal);
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("2"));
        form.Form_MouseMove(0, 0, 0, 0);
        QCOMPARE(form.CommandAgrandir.ToolTipText(), QStringLiteral(" Agrandir "));
        QCOMPARE(form.CommandAgrandir.Caption(), QStringLiteral("1"));
        checkUnchangingToolTips(form);
    }
};

QTEST_MAIN(TestWindowButtons)
#include "tst_windowbuttons.moc"
