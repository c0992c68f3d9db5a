// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Form1.h"
#include "app/Window.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A window system that takes every geometry and state it is given, as a desktop that grants
// every request would, for the window's tests and the layout's fuzz target. Each call is
// written down with the window as it stood at that moment. It maximizes the window to a
// rectangle of the caller's choosing, or to the whole screen, and reports frames to the window
// as a window manager would, remembering the last one so that it can be sent again.
class FakeWindowSystem final : public WindowSystem
{
public:
    explicit FakeWindowSystem(Form1& form, std::optional<TwipRect> maximized = std::nullopt)
        : maximized(maximized), m_form(form)
    {
    }

    void applyGeometry() override { log(QStringLiteral("geometry")); }
    void applyState() override { log(QStringLiteral("state")); }
    void showWindow() override { log(QStringLiteral("show")); }
    void repaintWindow() override { log(QStringLiteral("repaint")); }
    void endProgram() override { log(QStringLiteral("end")); }
    TwipRect maximizedGeometry() const override
    {
        const ScreenSize& screen = m_form.window().Screen();
        return maximized.value_or(TwipRect{0, 0, screen.Width, screen.Height});
    }

    // The window system's report of the frame, as it now stands.
    void report(const TwipRect& outer, const FrameMargins& margins)
    {
        lastReport = outer;
        lastMargins = margins;
        m_form.window().systemGeometryChanged(outer, margins);
    }

    struct Call {
        QString what;
        TwipRect window;
        int state;
        int layoutPasses;
        std::int16_t chargementFini;
        std::int16_t etape;
    };
    std::vector<Call> calls;
    // Called after each call is written down.
    std::function<void(const Call&)> onCall;
    std::optional<TwipRect> maximized;
    TwipRect lastReport;
    FrameMargins lastMargins;

private:
    void log(const QString& what)
    {
        const Window& w = m_form.window();
        calls.push_back({what,
                         {w.Left(), w.Top(), w.Width(), w.Height()},
                         w.WindowState(),
                         m_form.layoutPasses(),
                         m_form.ChargementFini,
                         m_form.Etape});
        if (onCall)
            onCall(calls.back());
    }

    Form1& m_form;
};
