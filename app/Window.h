// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The screen's size in twips.
struct ScreenSize {
    float Width = 0;
    float Height = 0;
};

// A rectangle in twips.
struct TwipRect {
    float left = 0, top = 0, width = 0, height = 0;
};

// The frame's thickness around the client area, in twips (title bar in `top`).
struct FrameMargins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The real window system behind a Window: it is told what the window's properties became and
// makes the real window follow, in its own time.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;
    virtual void applyGeometry() = 0;
    virtual void applyState() = 0;
    virtual void showWindow() = 0;
    virtual void repaintWindow() = 0;
    virtual void endProgram() = 0;
    // Where a maximized window stands: the room the desktop leaves it, frame included.
    virtual TwipRect maximizedGeometry() const = 0;
};

// Window states, as the exercise numbers them.
enum : int { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// The window as the exercise sees it: its outer frame (Left, Top, Width, Height), its client
// area (ScaleWidth, ScaleHeight) and its state. Setting the size or the state runs the resize
// handler before the setter returns, also from inside that handler; the window system follows
// afterwards, and what it then reports runs the handler again only if it differs.
class Window
{
public:
    explicit Window(ScreenSize screen);

    void setResizeHandler(std::function<void()> handler) { m_resize = std::move(handler); }
    // Where the screen is a web page, a normal window is sized afresh for a new one by this
    // handler (Form1::takeThePageAsScreen) rather than held to the new screen's limits.
    void setNewScreenSizing(std::function<void()> sizing) { m_newScreenSizing = std::move(sizing); }
    void setWindowSystem(WindowSystem* system) { m_system = system; }

    const ScreenSize& Screen() const { return m_screen; }

    float Left() const { return m_geometry.left; }
    float Top() const { return m_geometry.top; }
    float Width() const { return m_geometry.width; }
    float Height() const { return m_geometry.height; }
    float ScaleWidth() const;
    float ScaleHeight() const;
    int WindowState() const { return m_state; }

    // Moving runs no resize handler.
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void setWindowState(int state);
    void Show();
    void Refresh();
    void endProgram();

    // The window system's reports.
    // A new screen (a projector plugged in, the resolution changed) is met as a resize of the
    // frame: a normal window is held to the new screen's limits, a maximized one fills it.
    void screenChanged(ScreenSize screen);
    // The frame the window manager says it will put around the window, before it is shown.
    void frameExpected(const FrameMargins& margins) { m_margins = margins; }
    // The frame as it now stands; lays the window out again if its size differs from ours.
    void systemGeometryChanged(const TwipRect& outer, const FrameMargins& margins);
    void systemStateChanged(int state);
    // The window manager has let go of the frame the user was dragging. While the user holds
    // it, a window manager can answer the exercise's limits with the user's size more than
    // once, as a tiling one does for good: now the limits have their say again.
    void systemLetGo();

    // Normal state and the window system takes the size it is given: the exercise's own
    // limits on the size apply. A window system that insists on another size wins.
    bool sizeIsOurs() const { return m_state == kNormal && !m_systemInsists; }
    const FrameMargins& frameMargins() const { return m_margins; }

private:
    void runResize();

    ScreenSize m_screen;
    TwipRect m_geometry;
    TwipRect m_normalGeometry;
    FrameMargins m_margins;
    int m_state = kNormal;
    bool m_systemInsists = false;
    TwipRect m_lastReport;
    bool m_haveReport = false;
    std::function<void()> m_resize;
    std::function<void()> m_newScreenSizing;
    WindowSystem* m_system = nullptr;
};
