// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowManagerAnswers.h"

#include <utility>

WindowManagerAnswers::WindowManagerAnswers(Platform& platform, bool managed)
    : m_platform(platform), m_managed(managed)
{
}

void WindowManagerAnswers::stateAsked()
{
    if (!m_managed)
        return;
    m_settling = true;
    m_settled = false;
}

void WindowManagerAnswers::extentsChanged()
{
    if (m_managed)
        m_extentsAhead = true;
}

void WindowManagerAnswers::configured(QSize size, bool byWindowManager)
{
    if (m_settling && (byWindowManager || m_extentsAhead))
        m_settled = true;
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
    const std::optional<QSize> configured = std::exchange(m_configured, std::nullopt);
    if (m_settling) {
        if (m_settled)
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
    settle();
}

void WindowManagerAnswers::settle()
{
    m_settling = false;
    m_settled = false;
    report();
    flush();
}

void WindowManagerAnswers::report()
{
    ++m_reporting;
    m_haveReported = true;
    m_reportedMargins = m_platform.margins();
    m_platform.report();
    if (--m_reporting == 0)
        flush();
}

void WindowManagerAnswers::ask(QPoint frame, QSize client)
{
    m_held = Request{frame, client};
    if (m_reporting == 0)
        flush();
}

void WindowManagerAnswers::flush()
{
    if (!m_held || m_settling)
        return;
    const Request r = *std::exchange(m_held, std::nullopt);
    const QMargins m = m_platform.margins();
    m_platform.send(QRect(r.frame + QPoint(m.left(), m.top()), r.client));
}
