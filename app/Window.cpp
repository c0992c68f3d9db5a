// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Window.h"

#include "render/Twips.h"

#include <algorithm>

Window::Window(ScreenSize screen) : m_screen(screen)
{
    // The size the window is created with: a client area of 8280 x 5895 twips.
    m_geometry = {0, 0, 8280, 5895};
    m_normalGeometry = m_geometry;
}

float Window::ScaleWidth() const
{
    return std::max(0.0f, m_geometry.width - m_margins.left - m_margins.right);
}

float Window::ScaleHeight() const
{
    return std::max(0.0f, m_geometry.height - m_margins.top - m_margins.bottom);
}

void Window::setLeft(float v)
{
    m_geometry.left = v;
    if (m_system)
        m_system->applyGeometry();
}

void Window::setTop(float v)
{
    m_geometry.top = v;
    if (m_system)
        m_system->applyGeometry();
}

void Window::setWidth(float v)
{
    m_geometry.width = std::max(v, 0.0f);
    if (m_system)
        m_system->applyGeometry();
    runResize();
}

void Window::setHeight(float v)
{
    m_geometry.height = std::max(v, 0.0f);
    if (m_system)
        m_system->applyGeometry();
    runResize();
}

void Window::setWindowState(int state)
{
    if (state != kNormal && state != kMinimized && state != kMaximized)
        return;
    if (state == m_state) {
        runResize();
        return;
    }
    if (m_state == kNormal)
        m_normalGeometry = m_geometry;
    m_state = state;
    if (state == kMaximized && m_system)
        m_geometry = m_system->maximizedGeometry();
    else if (state == kNormal)
        m_geometry = m_normalGeometry;
    m_systemInsists = false;
    if (m_system)
        m_system->applyState();
    runResize();
}

void Window::Show()
{
    if (m_system)
        m_system->showWindow();
}

void Window::Refresh()
{
    if (m_system)
        m_system->repaintWindow();
}

void Window::endProgram()
{
    if (m_system)
        m_system->endProgram();
}

namespace
{

bool samePixels(float a, float b)
{
    return twipsToWholePixels(a) == twipsToWholePixels(b);
}

bool sameSize(const TwipRect& a, const TwipRect& b)
{
    return samePixels(a.width, b.width) && samePixels(a.height, b.height);
}

bool samePlace(const TwipRect& a, const TwipRect& b)
{
    return samePixels(a.left, b.left) && samePixels(a.top, b.top);
}

bool sameMargins(const FrameMargins& a, const FrameMargins& b)
{
    return samePixels(a.left, b.left) && samePixels(a.top, b.top) && samePixels(a.right, b.right) &&
           samePixels(a.bottom, b.bottom);
}

} // namespace

void Window::systemGeometryChanged(const TwipRect& outer, const FrameMargins& margins)
{
    const bool marginsChanged = !sameMargins(margins, m_margins);
    m_margins = margins;
    if (!samePlace(outer, m_geometry)) {
        m_geometry.left = outer.left;
        m_geometry.top = outer.top;
    }
    if (sameSize(outer, m_geometry)) {
        m_haveReport = false;
        if (marginsChanged)
            runResize();
        return;
    }
    // The same size reported twice over our own request: the window system will not take ours
    // (a tiling desktop, a size it forces), so lay out for its size without asking again.
    m_systemInsists = m_haveReport && sameSize(outer, m_lastReport);
    m_lastReport = outer;
    m_haveReport = true;
    // A frame has no negative extent, whatever a report says.
    m_geometry.width = std::max(outer.width, 0.0f);
    m_geometry.height = std::max(outer.height, 0.0f);
    runResize();
}

void Window::screenChanged(ScreenSize screen)
{
    m_screen = screen;
    // A window system that kept a size of its own on the old screen may well take ours on this
    // one: the next report tells.
    m_systemInsists = false;
    m_haveReport = false;
    if (m_state == kMaximized && m_system) {
        m_geometry = m_system->maximizedGeometry();
        m_system->applyGeometry();
    } else if (m_state == kNormal && m_newScreenSizing) {
        m_newScreenSizing();
        return;
    }
    runResize();
}

void Window::systemLetGo()
{
    m_systemInsists = false;
    m_haveReport = false;
    if (m_state == kNormal)
        runResize();
}

void Window::systemStateChanged(int state)
{
    if (state == m_state)
        return;
    if (m_state == kNormal)
        m_normalGeometry = m_geometry;
    m_state = state;
    m_systemInsists = false;
    runResize();
}

void Window::runResize()
{
    if (m_resize)
        m_resize();
}
