// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a web page, where the page is the screen and only the program sizes the
// window: a new page (the browser's window resized, a tablet turned, full screen) is met as
// start-up meets the screen, where a desktop's new screen only holds the window to its limits.

#include "FormFixture.h"

#include <QTest>

namespace
{

// A form in a page, loaded for it, its window system granting every request.
struct PageForm {
    PageForm(TextMetrics& metrics, ScreenSize page) : form(metrics, page), system(form)
    {
        form.takeThePageAsScreen();
        form.window().setWindowSystem(&system);
        form.Form_Load();
    }
    Form1 form;
    FakeWindowSystem system;
};

} // namespace

class TestPageSizing : public FormTest
{
    Q_OBJECT

private slots:
    void aNewPageIsSizedAsAtStart_data()
    {
        QTest::addColumn<ScreenSize>("before");
        QTest::addColumn<ScreenSize>("after");
        constexpr ScreenSize kTabletLandscape{19200, 12000}; // 1280 x 800
        constexpr ScreenSize kTabletPortrait{12000, 19200};
        QTest::newRow("a larger page: the window grows, which a desktop's new screen never does")
            << kScreen1024 << kScreen4by3;
        QTest::newRow("a smaller page") << kScreen4by3 << kScreen1024;
        QTest::newRow("a tablet turned to portrait") << kTabletLandscape << kTabletPortrait;
        QTest::newRow("a tablet turned back") << kTabletPortrait << kTabletLandscape;
        QTest::newRow("only the height changed (a full screen's bar gone)")
            << kScreen4by3 << ScreenSize{24000, 16200};
        QTest::newRow("a wide page: the limits of the aspect ratio") << kScreen4by3 << kScreenWide;
    }
    // Everything the pupil sees is what a page of the new size shows at start, after one pass.
    void aNewPageIsSizedAsAtStart()
    {
        QFETCH(ScreenSize, before);
        QFETCH(ScreenSize, after);
        PageForm resized(*m_metrics, before);
        const int passesBefore = resized.form.layoutPasses();
        resized.form.window().screenChanged(after);
        PageForm fresh(*m_metrics, after);
        QCOMPARE(describe(resized.form), describe(fresh.form));
        QCOMPARE(resized.form.layoutPasses() - passesBefore, fresh.form.layoutPasses());
    }

    // A window moved off the page's origin (nothing in a page moves it, but a model may) is put
    // back there, as at start.
    void aNewPagePutsTheWindowAtTheOrigin()
    {
        PageForm page(*m_metrics, kScreen4by3);
        page.form.window().setLeft(1500);
        page.form.window().setTop(900);
        page.form.window().screenChanged(kScreen1024);
        QCOMPARE(page.form.window().Left(), 0.0f);
        QCOMPARE(page.form.window().Top(), 0.0f);
    }

    // Maximized, the window fills the new page, without the limits, as on a desktop.
    void aMaximizedWindowFillsTheNewPage()
    {
        PageForm page(*m_metrics, kScreen4by3);
        page.form.CommandAgrandir_Click();
        page.form.window().screenChanged(kScreenWide);
        const Window& w = page.form.window();
        QCOMPARE(w.WindowState(), int(kMaximized));
        QCOMPARE(rectText(w.Left(), w.Top(), w.Width(), w.Height()),
                 rectText(0, 0, kScreenWide.Width, kScreenWide.Height));
    }

    // A page cannot be minimized: the button is not shown, and its place stays empty (the
    // other buttons stand where they do on a desktop).
    void theMinimizeButtonIsNotShown()
    {
        PageForm page(*m_metrics, kScreen4by3);
        Form1 desktop(*m_metrics, kScreen4by3);
        FakeWindowSystem system(desktop);
        desktop.window().setWindowSystem(&system);
        desktop.Form_Load();
        QVERIFY(!page.form.CommandRéduire.Visible());
        QVERIFY(desktop.CommandRéduire.Visible());
        QCOMPARE(page.form.CommandFin.Left(), desktop.CommandFin.Left());
        QCOMPARE(page.form.CommandAgrandir.Left(), desktop.CommandAgrandir.Left());
    }

    // With no mouse move (a tablet), the maximize button's caption and tooltip follow the state.
    void theMaximizeButtonFollowsTheStateWithoutAMouseMove()
    {
        PageForm page(*m_metrics, kScreen4by3);
        page.form.CommandAgrandir_Click();
        page.form.showTheWindowState();
        QCOMPARE(page.form.CommandAgrandir.Caption(), QStringLiteral("2"));
        QCOMPARE(page.form.CommandAgrandir.ToolTipText(), QStringLiteral(" Restaurer "));
        page.form.CommandAgrandir_Click();
        page.form.showTheWindowState();
        QCOMPARE(page.form.CommandAgrandir.Caption(), QStringLiteral("1"));
        QCOMPARE(page.form.CommandAgrandir.ToolTipText(), QStringLiteral(" Agrandir "));
    }
};

QTEST_MAIN(TestPageSizing)
#include "tst_page_sizing.moc"
