// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowManagerAnswers.h"

#include <utility>

// Decides when the window model hears of the real window and when its requests go out. The methods
// for state, extents and configure events only record what came; answered(), run once a batch is
// in, weighs the records, and overdue() ends a wait that lasts too long. Waits are taken in a
// fixed order: first frame, its correction, state change, extents. Telling the model goes through
// tell(), during which ask() keeps just the latest request, and flush() sends it when the
// outermost telling ends.
WindowManagerAnswers::WindowManagerAnswers(Platform& platform, bool managed)
    : m_platform(platform), m_managed(managed)
{
}

QSize WindowManagerAnswers::sizeBeforeItsFrame(QSize wanted, QSize room)
{
    constexpr int kRoomForAFrame = 12;
    // In a room of 1200 by 800, a wanted 1200 by 700 becomes 1100 by 700; the lower bound keeps a
    // tiny room from giving an empty size.
    return wanted
        .boundedTo(room - QSize(room.width() / kRoomForAFrame, room.height() / kRoomForAFrame))
        .expandedTo(QSize(1, 1));
}

void WindowManagerAnswers::stateAsked(bool maximize)
{
    if (!m_managed)
        return;
    m_settling = true;
    m_wantMaximized = maximize;
    // Answers recorded for an earlier request must not settle this one.
    m_stateAsAsked = false;
    m_configuredSince = false;
}

void WindowManagerAnswers::stateChanged(Maximized maximized)
{
    if (m_settling)
        m_stateAsAsked = maximized == (m_wantMaximized ? Maximized::Fully : Maximized::No);
}

void WindowManagerAnswers::mappedUnframed()
{
    if (!m_managed)
        return;
    m_awaitingFrame = true;
    m_framed = false;
}

void WindowManagerAnswers::extentsChanged()
{
    if (!m_managed)
        return;
    m_extentsAhead = true;
    if (m_awaitingFrame)
        m_framed = true;
}

void WindowManagerAnswers::configured(QSize size, bool byWindowManager)
{
    // Reads m_extentsAhead before it is cleared below.
    if (m_settling && (byWindowManager || m_extentsAhead))
        m_configuredSince = true;
    if (m_awaitingFrame && byWindowManager)
        m_framed = true;
    if (m_correcting && size != m_mappedSize)
        m_corrected = true;
    m_extentsAhead = false;
    m_configured = size;
}

void WindowManagerAnswers::moved()
{
    if (!holdsReports())
        report();
}

void WindowManagerAnswers::answered()
{
    // Emptied even if a wait returns early, so a later batch is not compared with this size.
    const std::optional<QSize> configured = std::exchange(m_configured, std::nullopt);
    if (m_awaitingFrame) {
        if (m_framed)
            frame();
        return;
    }
    if (m_correcting) {
        if (m_corrected)
            corrected();
        return;
    }
    if (m_settling) {
        if (m_stateAsAsked && m_configuredSince)
            settle();
        return;
    }
    // Extents that change nothing the model has are no mixture.
    if (m_extentsAhead && m_haveReported && m_platform.margins() == m_reportedMargins)
        m_extentsAhead = false;
    if (m_extentsAhead)
        return;
    // A client area the window manager kept without Qt telling the widget is news; so is a
    // size it configured or confirmed that is the one asked for: the model then knows the
    // window manager grants it. Without either, only a frame other than the model's is.
    const QRect client = m_platform.client();
    if (client != m_platform.widgetClient() || configured == client.size() ||
        m_platform.margins() != m_reportedMargins)
        report();
}

void WindowManagerAnswers::overdue()
{
    if (!holdsReports())
        return;
    m_extentsAhead = false;
    if (m_awaitingFrame) {
        frame();
    } else if (m_correcting) {
        corrected();
    } else {
        settle();
    }
}

void WindowManagerAnswers::settle()
{
    m_settling = false;
    report();
    flush();
}

void WindowManagerAnswers::frame()
{
    // Cleared before telling, since flush() sends nothing while a frame is awaited.
    m_awaitingFrame = false;
    m_extentsAhead = false;
    m_mappedSize = m_platform.client().size();
    // With nothing asked, or the mapped size asked again, there is no new size to wait for.
    const std::optional<QSize> asked = tell(&Platform::framed);
    // What the window manager still says of the size it mapped is older than the request.
    m_correcting = asked && *asked != m_mappedSize;
    m_corrected = false;
}

void WindowManagerAnswers::corrected()
{
    m_correcting = false;
    report();
}

void WindowManagerAnswers::report()
{
    tell(&Platform::report);
}

std::optional<QSize> WindowManagerAnswers::tell(void (Platform::*what)())
{
    ++m_reporting;
    m_haveReported = true;
    m_reportedMargins = m_platform.margins();
    (m_platform.*what)();
    // A nested telling brings the count from 2 back to 1 and sends nothing; the outer one flushes.
    return --m_reporting == 0 ? flush() : std::nullopt;
}

void WindowManagerAnswers::ask(QPoint frame, QSize client)
{
    m_held = Request{frame, client};
    if (m_reporting == 0)
        flush();
}

std::optional<QSize> WindowManagerAnswers::flush()
{
    if (!m_held || m_settling || m_awaitingFrame)
        return std::nullopt;
    // Emptied before sending, so a request made during the send is kept.
    const Request r = *std::exchange(m_held, std::nullopt);
    const QMargins m = m_platform.margins();
    // Frame corner 100, 50 with margins 4 left and 24 top puts the client at 104, 74.
    const QPoint place = r.frame + QPoint(m.left(), m.top());
    if (m_managed && place == m_platform.client().topLeft())
        m_platform.sendSize(r.client);
    else
        m_platform.send(QRect(place, r.client));
    return r.client;
}
