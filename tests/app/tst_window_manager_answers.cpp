// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window model under a window manager played event by event, as openbox and xfwm4 send
// their events when they maximize or restore the window: the model hears only frames the window
// really had, and nothing is asked of the window manager while it is at work.

#include "FormFixture.h"

#include "app/WindowManagerAnswers.h"
#include "render/Twips.h"

#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// One event of the window manager's, as the program receives it.
struct Event {
    enum Kind { Extents, Configured, ConfiguredByWindowManager, State } kind;
    QRect client;     // for a configure: the client area on the screen
    QMargins margins; // for new extents
    int state = kNormal;
    // For a state written by a modelled window manager: as _NET_WM_STATE has it.
    WindowManagerAnswers::Maximized maximized = WindowManagerAnswers::Maximized::No;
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
    void sendSize(QSize client) override { send(QRect(m_client.topLeft(), client)); }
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

// ---------------------------------------------------------------------------------------------
// The window managers schools' desktops run, each as a model of how it answers the program's
// requests, made from what it was seen to do on Xvfb (Debian 12's packages with their
// defaults): its frame, the room its panel leaves, whether it says the frame before the map,
// what it does to a window too large for its work area, and in which order it tells of a
// maximize or a restore. The program's side is played as MainWindow plays it, through the same
// WindowManagerAnswers and the same window model.

struct Behaviour {
    QMargins frame, maximizedFrame;
    // Answers _NET_REQUEST_FRAME_EXTENTS before the window is mapped (openbox, xfwm4, icewm);
    // KWin does not offer it, fluxbox offers it and never answers.
    bool tellsFrame = true;
    // Cuts a window's height to its work area (KWin: the frame; icewm: the client area, to the
    // work area less a 19-pixel title), and places a window asked for a place so that its
    // client area stays in the work area (icewm).
    enum class Keeps { Nothing, FrameInWorkArea, ClientInWorkArea } keeps = Keeps::Nothing;
    // KWin maximizes, in each direction, a window whose frame fills its work area when mapped.
    bool maximizesWhatFills = false;
    // The order of a maximize or restore: the state first, then the configures (openbox,
    // KWin), the state last (xfwm4), or one direction at a time, each step configured and
    // then written to _NET_WM_STATE (fluxbox).
    enum class Steps { StateFirst, StateLast, OneDirectionAtATime } steps = Steps::StateFirst;
    int panel = 0; // the height of the desktop's own panel at the bottom of the screen
};

Behaviour behaviourOf(const QString& manager)
{
    Behaviour b;
    if (manager == u"openbox") {
        b.frame = {1, 20, 1, 5};
        b.maximizedFrame = {0, 19, 0, 0};
    } else if (manager == u"xfwm4") {
        b.frame = {5, 29, 5, 5};
        b.maximizedFrame = {0, 24, 0, 0};
        b.steps = Behaviour::Steps::StateLast;
    } else if (manager == u"kwin") {
        b.frame = b.maximizedFrame = {0, 41, 0, 0};
        b.tellsFrame = false;
        b.keeps = Behaviour::Keeps::FrameInWorkArea;
        b.maximizesWhatFills = true;
    } else if (manager == u"icewm") {
        b.frame = {5, 24, 5, 5};
        b.maximizedFrame = {0, 19, 0, 0};
        b.keeps = Behaviour::Keeps::ClientInWorkArea;
        b.steps = Behaviour::Steps::StateLast;
        b.panel = 26; // its own task bar
    } else if (manager == u"fluxbox") {
        b.frame = {1, 20, 1, 4};
        b.maximizedFrame = {0, 19, 0, 3};
        b.tellsFrame = false;
        b.steps = Behaviour::Steps::OneDirectionAtATime;
        b.panel = 20; // its own toolbar
    }
    return b;
}

// The window manager and X between them: the program's window as the server has it, and the
// events the window manager sends about it, which the program takes in goes.
class ModelledManager
{
public:
    ModelledManager(const Behaviour& b, QSize screen) : m_b(b), m_screen(screen) {}

    QRect workArea() const { return QRect(0, 0, m_screen.width(), m_screen.height() - m_b.panel); }
    QMargins margins() const { return m_maximized ? m_b.maximizedFrame : m_b.frame; }
    QRect client() const { return m_client; }
    QRect frame() const { return m_client + margins(); }
    bool mapped() const { return m_mapped; }
    WindowManagerAnswers::Maximized maximized() const { return m_state; }
    // Every client area the window was given once mapped, each change once.
    const std::vector<QRect>& shown() const { return m_shown; }

    // The window mapped at `place`: its client area's where the frame was promised (the window
    // is placed by its client area), its frame's otherwise (Qt places a window it does not
    // know the frame of by its frame).
    void map(QPoint place, QSize client)
    {
        m_mapped = true;
        const QPoint at =
            m_b.tellsFrame ? place : place + QPoint(margins().left(), margins().top());
        give(QRect(at, client), false);
        if (m_b.maximizesWhatFills) {
            const QRect f = frame();
            const bool wide = f.width() >= workArea().width();
            const bool high = f.height() >= workArea().height();
            if (wide || high) {
                m_state = wide && high ? WindowManagerAnswers::Maximized::Fully
                                       : WindowManagerAnswers::Maximized::Partly;
                m_events.push_back({Event::State, {}, {}, kNormal, m_state});
                QRect filled = f;
                if (wide)
                    filled.setLeft(workArea().left()), filled.setWidth(workArea().width());
                if (high)
                    filled.setTop(workArea().top()), filled.setHeight(workArea().height());
                give(filled - margins(), true);
            }
        }
        if (!m_b.tellsFrame)
            m_events.push_back({Event::Extents, {}, margins()});
        m_events.push_back({Event::ConfiguredByWindowManager, m_client, {}});
    }

    // A ConfigureRequest: a place and a size, or a size alone.
    void configure(std::optional<QPoint> place, QSize size)
    {
        if (m_state != WindowManagerAnswers::Maximized::No)
            return; // a maximized window keeps the size its window manager gives it
        give(QRect(place.value_or(m_client.topLeft()), size), place.has_value());
        m_events.push_back({Event::Configured, m_client, {}});
        m_events.push_back({Event::ConfiguredByWindowManager, m_client, {}});
    }

    void maximize(bool on)
    {
        const QRect normal = m_normal;
        if (on)
            m_normal = m_client;
        auto to = [&](WindowManagerAnswers::Maximized state, const QRect& client, bool frameTo) {
            m_maximized = state == WindowManagerAnswers::Maximized::Fully;
            if (frameTo)
                m_events.push_back({Event::Extents, {}, margins()});
            m_state = state;
            m_client = client;
            remember();
            m_events.push_back({Event::Configured, client, {}});
            m_events.push_back({Event::ConfiguredByWindowManager, client, {}});
        };
        const QRect full = workArea() - m_b.maximizedFrame;
        const QRect back = on ? full : normal;
        using M = WindowManagerAnswers::Maximized;
        const M last = on ? M::Fully : M::No;
        switch (m_b.steps) {
        case Behaviour::Steps::StateFirst:
            m_events.push_back({Event::State, {}, {}, kNormal, last});
            to(last, back, true);
            break;
        case Behaviour::Steps::StateLast:
            to(last, back, true);
            m_events.push_back({Event::State, {}, {}, kNormal, last});
            break;
        case Behaviour::Steps::OneDirectionAtATime: {
            // Across first, then up and down, each step told by its state after its configures.
            const QRect across =
                on ? QRect(full.left(), m_client.top(), full.width(), m_client.height())
                   : QRect(normal.left(), full.top(), normal.width(), full.height());
            to(M::Partly, across, false);
            m_events.push_back({Event::State, {}, {}, kNormal, M::Partly});
            to(last, back, true);
            m_events.push_back({Event::State, {}, {}, kNormal, last});
            break;
        }
        }
    }

    // The events sent since the program last took them in.
    std::vector<Event> takeEvents() { return std::exchange(m_events, {}); }

private:
    void give(QRect client, bool placed)
    {
        const QRect area = workArea();
        const QMargins m = margins();
        if (m_b.keeps == Behaviour::Keeps::FrameInWorkArea) {
            client.setWidth(std::min(client.width(), area.width() - m.left() - m.right()));
            client.setHeight(std::min(client.height(), area.height() - m.top() - m.bottom()));
        }
        if (m_b.keeps == Behaviour::Keeps::ClientInWorkArea) {
            client.setHeight(std::min(client.height(), area.height() - 19));
            // A window asked for a place is placed again, its client area and title inside the
            // work area, its bottom border allowed below it.
            const int lowest = area.bottom() + 1 - client.height() - m.bottom() - m.top();
            if (placed && client.top() - m.top() > lowest)
                client.moveTop(lowest + m.top());
        }
        m_client = client;
        remember();
    }
    void remember()
    {
        if (m_mapped && (m_shown.empty() || m_shown.back() != m_client))
            m_shown.push_back(m_client);
    }

    Behaviour m_b;
    QSize m_screen;
    QRect m_client;
    QRect m_normal;
    bool m_mapped = false;
    bool m_maximized = false;
    WindowManagerAnswers::Maximized m_state = WindowManagerAnswers::Maximized::No;
    std::vector<QRect> m_shown;
    std::vector<Event> m_events;
};

// The program's window under a modelled window manager, played as MainWindow plays it: the
// frame asked for before the map where the window manager answers, the window mapped smaller
// before its frame where it does not, its requests and the events taken in goes.
class ModelledWindow final : public WindowSystem, public WindowManagerAnswers::Platform
{
public:
    ModelledWindow(Form1& form, ModelledManager& manager, const Behaviour& b)
        : answers(*this, true), m_form(form), m_manager(manager), m_b(b)
    {
        form.window().setWindowSystem(this);
    }

    bool start()
    {
        if (m_b.tellsFrame)
            m_form.window().frameExpected(marginsTwips(m_manager.margins()));
        m_form.Form_Load();
        return pump();
    }

    // Takes in what the window manager sent, a go at a time, until it sends nothing more;
    // what it never settles is waited for as MainWindow's patience does.
    // Returns false if they never come to rest.
    bool pump()
    {
        for (int go = 0; go < 200; ++go) {
            std::vector<Event> events = m_manager.takeEvents();
            if (events.empty()) {
                if (!answers.holdsReports())
                    return true;
                answers.overdue();
                ++overdue;
                continue;
            }
            for (const Event& e : events) {
                take(e);
                if (!oneGo)
                    answers.answered();
            }
            if (oneGo)
                answers.answered();
        }
        return false;
    }

    // WindowManagerAnswers::Platform: the client area as Qt's platform window has it, from the
    // configures taken in so far; the margins as the server has them now.
    QRect client() const override { return m_manager.mapped() ? m_seen : m_widget; }
    QRect widgetClient() const override { return m_widget; }
    QMargins margins() const override
    {
        return m_manager.mapped() || m_b.tellsFrame ? m_manager.margins() : QMargins();
    }
    void send(const QRect& client) override
    {
        ++requests;
        m_manager.configure(client.topLeft(), client.size());
    }
    void sendSize(QSize client) override
    {
        ++requests;
        m_manager.configure(std::nullopt, client);
    }
    void report() override
    {
        m_widget = client();
        heard.push_back(client() + margins());
        m_form.window().systemGeometryChanged(twips(client() + margins()), marginsTwips(margins()));
    }
    void framed() override
    {
        Window& w = m_form.window();
        w.systemGeometryChanged({w.Left(), w.Top(), w.Width(), w.Height()},
                                marginsTwips(margins()));
        applyGeometry();
    }

    // WindowSystem
    void applyGeometry() override
    {
        const Window& w = m_form.window();
        if (w.WindowState() != kNormal)
            return;
        const FrameMargins& m = w.frameMargins();
        const QSize client(twipsToWholePixels(double(w.Width()) - m.left - m.right),
                           twipsToWholePixels(double(w.Height()) - m.top - m.bottom));
        const QPoint frame(twipsToWholePixels(w.Left()), twipsToWholePixels(w.Top()));
        if (!m_manager.mapped()) {
            m_place = m_b.tellsFrame
                          ? frame + QPoint(twipsToWholePixels(m.left), twipsToWholePixels(m.top))
                          : frame;
            m_widget = QRect(m_place, client);
            return;
        }
        answers.ask(frame, client);
    }
    void applyState() override
    {
        const int state = m_form.window().WindowState();
        if (state == kMinimized)
            return;
        answers.stateAsked(state == kMaximized);
        m_manager.maximize(state == kMaximized);
    }
    void showWindow() override
    {
        QSize size = m_widget.size();
        if (!m_b.tellsFrame) {
            answers.mappedUnframed();
            size = WindowManagerAnswers::sizeBeforeItsFrame(size, m_manager.workArea().size());
        }
        m_manager.map(m_place, size);
        m_widget = m_seen = QRect(m_manager.client().topLeft(), size);
    }
    void repaintWindow() override {}
    void endProgram() override {}
    TwipRect maximizedGeometry() const override { return twips(m_manager.workArea()); }

    WindowManagerAnswers answers;
    bool oneGo = true;        // the window manager's events taken in one go, or each alone
    std::vector<QRect> heard; // every frame reported to the model
    int requests = 0;
    int overdue = 0; // times the program's patience ran out

private:
    static FrameMargins marginsTwips(const QMargins& m)
    {
        return {pixelsToTwips(m.left()), pixelsToTwips(m.top()), pixelsToTwips(m.right()),
                pixelsToTwips(m.bottom())};
    }

    // As Qt takes an event in after the program's filter has seen it.
    void take(const Event& e)
    {
        switch (e.kind) {
        case Event::Extents:
            answers.extentsChanged();
            return;
        case Event::State: {
            const WindowManagerAnswers::Maximized now = e.maximized;
            answers.stateChanged(now);
            // Qt has the window maximized only in both directions; a state the window manager
            // puts on a window not yet framed is not the pupil's (MainWindow::changeEvent).
            const int state = now == WindowManagerAnswers::Maximized::Fully ? kMaximized : kNormal;
            if (!answers.awaitsFrame() && state != m_qtState) {
                m_qtState = state;
                m_form.window().systemStateChanged(state);
            }
            return;
        }
        case Event::Configured:
        case Event::ConfiguredByWindowManager:
            answers.configured(e.client.size(), e.kind == Event::ConfiguredByWindowManager);
            m_seen = e.client;
            if (e.client != m_widget) {
                m_widget = e.client;
                answers.moved();
            }
            return;
        }
    }

    Form1& m_form;
    ModelledManager& m_manager;
    Behaviour m_b;
    QPoint m_place;
    QRect m_widget;
    QRect m_seen;
    int m_qtState = kNormal;
};

} // namespace

class TestWindowManagerAnswers : public FormTest
{
    Q_OBJECT

private slots:
    void underEachWindowManager_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("panel"); // its desktop's panel, -1 for the manager's own
        QTest::addColumn<bool>("oneGo");
        QTest::addColumn<QRect>("frame"); // at the end of start-up, as seen on Xvfb
        QTest::addColumn<int>("shown");   // client areas the window has once mapped, at most
        struct Row {
            const char* manager;
            QSize screen;
            int panel;
            QRect frame;
            int shown;
        };
        const QSize big(1600, 1200), small(1366, 768);
        const Row rows[] = {
            {"openbox", big, 0, {0, 0, 1600, 1199}, 1},
            {"openbox", small, 0, {0, 0, 1365, 767}, 1},
            {"xfwm4", big, 0, {0, 0, 1600, 1199}, 1},
            {"xfwm4", small, 0, {0, 0, 1365, 767}, 1},
            // Mapped before its frame, then corrected once; with Plasma's panel KWin cuts the
            // height to its work area, and the limits then narrow the window where that height
            // is too little for its width.
            {"kwin", big, 0, {0, 0, 1600, 1199}, 2},
            {"kwin", small, 0, {0, 0, 1365, 767}, 2},
            {"kwin", big, 44, {0, 0, 1600, 1156}, 2},
            {"kwin", small, 44, {0, 0, 1289, 724}, 3},
            // icewm cuts the height to its work area less a title; the limits then narrow it.
            {"icewm", big, -1, {0, 0, 1600, 1184}, 1},
            {"icewm", small, -1, {0, 0, 1339, 752}, 2},
            // Never answers the frame's request: mapped before its frame, corrected once.
            {"fluxbox", big, -1, {0, 0, 1600, 1199}, 2},
            {"fluxbox", small, -1, {0, 0, 1365, 767}, 2},
        };
        for (const Row& r : rows) {
            for (bool oneGo : {true, false}) {
                QTest::addRow("%s %dx%d%s, %s", r.manager, r.screen.width(), r.screen.height(),
                              r.panel > 0 ? ", with its panel" : "",
                              oneGo ? "its events in one go" : "each event alone")
                    << QString::fromLatin1(r.manager) << r.screen << r.panel << oneGo << r.frame
                    << r.shown;
            }
        }
    }

    // Started, maximized and restored through its own button under each window manager's
    // model: at the end of start-up the frame stands at the screen's origin, on the screen, in
    // the normal state, with the size the limits give the room granted, and it has been shown
    // at no more than the sizes the window manager's answers make unavoidable; restored, it is
    // back as it was, and the model heard of no frame the window never had.
    void underEachWindowManager()
    {
        QFETCH(QString, manager);
        QFETCH(QSize, screen);
        QFETCH(int, panel);
        QFETCH(bool, oneGo);
        QFETCH(QRect, frame);
        QFETCH(int, shown);
        Behaviour b = behaviourOf(manager);
        if (panel >= 0)
            b.panel = panel;
        ModelledManager wm(b, screen);
        Form1 form(*m_metrics, {pixelsToTwips(screen.width()), pixelsToTwips(screen.height())});
        ModelledWindow window(form, wm, b);
        window.oneGo = oneGo;
        auto shownText = [&] {
            QStringList list;
            for (const QRect& r : wm.shown())
                list << text(r);
            return list.join(u"; ");
        };

        QVERIFY2(window.start(), "the window manager and the program never came to rest");
        QVERIFY2(wm.maximized() == WindowManagerAnswers::Maximized::No,
                 "the window manager maximized the window at its first map");
        QCOMPARE(form.window().WindowState(), kNormal);
        QCOMPARE(text(wm.frame()), text(frame));
        QCOMPARE(text(pixels(form.window())), text(frame));
        QVERIFY2(int(wm.shown().size()) <= shown,
                 qPrintable(QStringLiteral("shown at ") + shownText()));
        QCOMPARE(window.overdue, 0);

        form.CommandAgrandir_Click();
        QVERIFY(window.pump());
        QCOMPARE(form.window().WindowState(), kMaximized);
        QCOMPARE(text(wm.frame()), text(wm.workArea()));
        QCOMPARE(text(pixels(form.window())), text(wm.workArea()));

        window.heard.clear();
        const int asked = window.requests;
        form.CommandAgrandir_Click();
        QVERIFY(window.pump());
        QCOMPARE(form.window().WindowState(), kNormal);
        QCOMPARE(text(wm.frame()), text(frame));
        QCOMPARE(text(pixels(form.window())), text(frame));
        QStringList halfway;
        for (const QRect& r : window.heard) {
            if (r != frame)
                halfway << text(r);
        }
        QVERIFY2(halfway.isEmpty(), qPrintable(QStringLiteral("restoring, the model heard of ") +
                                               halfway.join(u"; ")));
        QCOMPARE(window.requests, asked);
        QCOMPARE(window.overdue, 0);
    }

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
