// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window model under a window manager played event by event, as openbox and xfwm4 send
// their events when they maximize or restore the window: the model hears only frames the window
// really had, and nothing is asked of the window manager while it is at work.

#include "FormFixture.h"

#include "app/WindowManagerAnswers.h"
#include "render/Twips.h"

#include <QTest>

#include <vector>

namespace
{

// One event of the window manager's, as the program receives it.
struct Event {
    enum Kind { Extents, Configured, ConfiguredByWindowManager, State } kind;
    QRect client;     // for a configure: the client area on the screen
    QMargins margins; // for new extents
    int state = kNormal;
};

// How a window manager frames the window on a 1600 x 1200 screen, normal at the screen's
// origin 1 pixel less high than the screen, and maximized.
struct Manager {
    QMargins normalMargins, maximizedMargins;
    std::vector<Event> maximize, restore;

    QRect normalClient() const { return QRect(0, 0, 1600, 1199) - normalMargins; }
    QRect maximizedClient() const { return QRect(0, 0, 1600, 1200) - maximizedMargins; }
};

// xfwm4 writes the new extents first, then configures the client (its own configure and then
// a synthetic one), then the state.
Manager xfwm4()
{
    Manager m{{5, 29, 5, 5}, {0, 24, 0, 0}, {}, {}};
    m.maximize = {{Event::Extents, {}, m.maximizedMargins},
                  {Event::Configured, m.maximizedClient(), {}},
                  {Event::ConfiguredByWindowManager, m.maximizedClient(), {}},
                  {Event::State, {}, {}, kMaximized}};
    m.restore = {{Event::Extents, {}, m.normalMargins},
                 {Event::Configured, m.normalClient(), {}},
                 {Event::ConfiguredByWindowManager, m.normalClient(), {}},
                 {Event::State, {}, {}, kNormal}};
    return m;
}

// openbox writes the state first; on a restore it moves the client inside its frame at the old
// size, writes the extents, says where the client now stands (synthetic) and then configures
// it.
Manager openbox()
{
    Manager m{{1, 20, 1, 5}, {0, 19, 0, 0}, {}, {}};
    m.maximize = {{Event::State, {}, {}, kMaximized},
                  {Event::Configured, m.maximizedClient(), {}},
                  {Event::Extents, {}, m.maximizedMargins},
                  {Event::ConfiguredByWindowManager, m.maximizedClient(), {}},
                  {Event::State, {}, {}, kMaximized}};
    m.restore = {
        {Event::State, {}, {}, kNormal},
        {Event::Configured, QRect(m.normalClient().topLeft(), m.maximizedClient().size()), {}},
        {Event::Extents, {}, m.normalMargins},
        {Event::ConfiguredByWindowManager, m.normalClient(), {}},
        {Event::Configured, m.normalClient(), {}},
        {Event::State, {}, {}, kNormal}};
    return m;
}

TwipRect twips(const QRect& r)
{
    return {pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
            pixelsToTwips(r.height())};
}

QRect pixels(const Window& w)
{
    return QRect(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top()),
                 twipsToWholePixels(w.Width()), twipsToWholePixels(w.Height()));
}

QString text(const QRect& r)
{
    return QStringLiteral("%1 %2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The program's window as X and Qt have it, between the window manager and the window model.
// The window manager is quick: the server already holds the last extents it wrote while the
// program is still taking its events in, in goes of one event each or all at once. It grants
// every request the program sends, once it is done with its own work.
class PlayedWindow final : public WindowSystem, public WindowManagerAnswers::Platform
{
public:
    PlayedWindow(Form1& form, const Manager& manager) : answers(*this, true), m_form(form)
    {
        m_client = m_widget = manager.normalClient();
        m_margins = manager.normalMargins;
        placeWindow(form, {0, 0, 24000, 17985}, marginsTwips());
        form.Form_Resize();
        form.window().setWindowSystem(this);
    }

    // WindowManagerAnswers::Platform
    QRect client() const override { return m_client; }
    QRect widgetClient() const override { return m_widget; }
    QMargins margins() const override { return m_margins; }
    void send(const QRect& client) override
    {
        if (client != m_client)
            sent.push_back(client);
        m_client = m_widget = client;
    }
    void report() override
    {
        m_widget = m_client;
        heard.push_back(m_client + m_margins);
        m_form.window().systemGeometryChanged(twips(m_client + m_margins), marginsTwips());
    }
    void framed() override {}

    // WindowSystem: as MainWindow makes its requests of a shown window.
    void applyGeometry() override
    {
        const Window& w = m_form.window();
        if (w.WindowState() != kNormal)
            return;
        const FrameMargins& m = w.frameMargins();
        answers.ask(QPoint(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top())),
                    QSize(twipsToWholePixels(double(w.Width()) - m.left - m.right),
                          twipsToWholePixels(double(w.Height()) - m.top - m.bottom)));
    }
    void applyState() override
    {
        if (m_form.window().WindowState() != kMinimized)
            answers.stateAsked(m_form.window().WindowState() == kMaximized);
    }
    void showWindow() override {}
    void repaintWindow() override {}
    void endProgram() override {}
    TwipRect maximizedGeometry() const override { return {0, 0, 24000, 18000}; }

    // The window manager's events, taken in `oneGo` or one at a time.
    void play(const std::vector<Event>& events, bool oneGo)
    {
        // Where a configure Qt reads its place from the server leaves the window: its last.
        QPoint lastPlace = m_client.topLeft();
        for (const Event& e : events) {
            if (e.kind == Event::Extents)
                m_margins = e.margins;
            else if (e.kind != Event::State)
                lastPlace = e.client.topLeft();
        }
        for (const Event& e : events) {
            take(e, lastPlace);
            if (!oneGo)
                answers.answered();
        }
        if (oneGo)
            answers.answered();
    }

    // The window manager grants what the program sent, until it sends nothing more.
    void grantRequests()
    {
        for (int round = 0; round < 5 && granted < sent.size(); ++round) {
            const QRect asked = sent.back();
            granted = sent.size();
            play({{Event::Configured, asked, {}}, {Event::ConfiguredByWindowManager, asked, {}}},
                 true);
        }
    }

    WindowManagerAnswers answers;
    std::vector<QRect> sent;  // every client area the program asked for
    std::vector<QRect> heard; // every frame reported to the model
    std::size_t granted = 0;

private:
    FrameMargins marginsTwips() const
    {
        return {pixelsToTwips(m_margins.left()), pixelsToTwips(m_margins.top()),
                pixelsToTwips(m_margins.right()), pixelsToTwips(m_margins.bottom())};
    }

    // Qt takes the event in after the program's filter has seen it.
    void take(const Event& e, QPoint lastPlace)
    {
        switch (e.kind) {
        case Event::Extents:
            answers.extentsChanged();
            return;
        case Event::State:
            answers.stateChanged(e.state == kMaximized ? WindowManagerAnswers::Maximized::Fully
                                                       : WindowManagerAnswers::Maximized::No);
            m_form.window().systemStateChanged(e.state);
            return;
        case Event::Configured:
        case Event::ConfiguredByWindowManager: {
            const bool byWindowManager = e.kind == Event::ConfiguredByWindowManager;
            answers.configured(e.client.size(), byWindowManager);
            // Qt trusts a synthetic configure's place, and asks the server for a real one's.
            const QRect now(byWindowManager ? e.client.topLeft() : lastPlace, e.client.size());
            m_client = now;
            if (now != m_widget) {
                m_widget = now;
                answers.moved();
            }
            return;
        }
        }
    }

    Form1& m_form;
    QRect m_client; // as Qt's platform window has it
    QRect m_widget; // as the widget has it
    QMargins m_margins;
};

} // namespace

class TestWindowManagerAnswers : public FormTest
{
    Q_OBJECT

private slots:
    void maximizeAndRestore_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("oneGo");
        for (const char* manager : {"xfwm4", "openbox"}) {
            for (bool restore : {false, true}) {
                for (bool oneGo : {true, false}) {
                    QTest::addRow("%s %s, %s", manager, restore ? "restores" : "maximizes",
                                  oneGo ? "its events in one go" : "each event alone")
                        << QString::fromLatin1(manager) << restore << oneGo;
                }
            }
        }
    }

    // The frames the model hears are the two the window has, maximized and normal; nothing is
    // asked of the window manager, and the window ends where it was, its frame at the screen's
    // origin.
    void maximizeAndRestore()
    {
        QFETCH(QString, manager);
        QFETCH(bool, restore);
        QFETCH(bool, oneGo);
        const Manager m = manager == u"xfwm4" ? xfwm4() : openbox();
        Form1 form(*m_metrics, kScreen4by3);
        PlayedWindow window(form, m);

        form.CommandAgrandir_Click();
        window.play(m.maximize, restore || oneGo);
        QCOMPARE(text(window.client()), text(m.maximizedClient()));
        if (restore) {
            window.heard.clear();
            form.CommandAgrandir_Click();
            window.play(m.restore, oneGo);
        }
        const QRect frame = restore ? QRect(0, 0, 1600, 1199) : QRect(0, 0, 1600, 1200);
        QStringList heard;
        for (const QRect& r : window.heard) {
            if (r != frame)
                heard << text(r);
        }
        QVERIFY2(heard.isEmpty(), qPrintable(QStringLiteral("the model heard of frames the "
                                                            "window never had: ") +
                                             heard.join(u"; ")));
        QStringList sent;
        for (const QRect& r : window.sent)
            sent << text(r);
        QVERIFY2(
            sent.isEmpty(),
            qPrintable(QStringLiteral("asked the window manager at work for ") + sent.join(u"; ")));
        window.grantRequests();
        QCOMPARE(text(pixels(form.window())), text(frame));
        QCOMPARE(text(window.client()), text(restore ? m.normalClient() : m.maximizedClient()));
        QCOMPARE(form.window().WindowState(), restore ? kNormal : kMaximized);
    }

    // New extents that no configure follows (a window manager that changes the frame where it
    // stands): the model hears of them once the window manager has been waited for, not
    // before; extents that are the model's own are no news at all.
    void extentsWithoutConfigure()
    {
        const Manager m = xfwm4();
        Form1 form(*m_metrics, kScreen4by3);
        PlayedWindow window(form, m);
        window.answers.report();
        window.heard.clear();

        window.play({{Event::Extents, {}, m.normalMargins}}, true);
        QVERIFY(!window.answers.holdsReports());
        QVERIFY(window.heard.empty());

        window.play({{Event::Extents, {}, {4, 24, 4, 4}}}, true);
        QVERIFY(window.answers.holdsReports());
        QVERIFY(window.heard.empty());
        window.answers.overdue();
        QVERIFY(!window.answers.holdsReports());
        QCOMPARE(window.heard.size(), std::size_t(1));
        QCOMPARE(form.window().frameMargins().left, pixelsToTwips(4));
        QCOMPARE(form.window().frameMargins().top, pixelsToTwips(24));
    }

    // A window manager that never settles a restore (one that ignores it) holds the model's
    // requests only until it has been waited for; then they go out, as one, placed by the
    // client area with the margins as they stand.
    void restoreNeverSettled()
    {
        const Manager m = xfwm4();
        Form1 form(*m_metrics, kScreen4by3);
        PlayedWindow window(form, m);
        window.answers.stateAsked(false);
        window.answers.ask({100, 50}, {800, 600});
        window.answers.ask({200, 100}, {800, 600});
        window.play({{Event::State, {}, {}, kNormal}}, true);
        QVERIFY(window.sent.empty());
        window.answers.overdue();
        QCOMPARE(window.sent.size(), std::size_t(1));
        QCOMPARE(text(window.sent.front()), text(QRect(205, 129, 800, 600)));
    }

    // A frame the window manager gives beyond the limits: the passes that hold the window to
    // them ask for its width and its height, and one request goes out, at the report's end.
    void onePassOneRequest()
    {
        const Manager m = openbox();
        Form1 form(*m_metrics, kScreen4by3);
        PlayedWindow window(form, m);
        const QRect tooWide = QRect(0, 0, 1600, 600) - m.normalMargins;
        window.play({{Event::Configured, tooWide, {}}}, true);
        QVERIFY(form.layoutPasses() > 2);
        QCOMPARE(window.sent.size(), std::size_t(1));
        const QRect frame = window.sent.front() + m.normalMargins;
        QCOMPARE(text(frame), text(pixels(form.window())));
        window.grantRequests();
        QCOMPARE(window.sent.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestWindowManagerAnswers)
#include "tst_window_manager_answers.moc"
