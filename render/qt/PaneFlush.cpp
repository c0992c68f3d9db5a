// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaneFlush.h"

#include "render/qt/PaneWidget.h"

#include <algorithm>

// Keeps a window's panes as plain pointers, so a pane must be removed before it dies: ending a
// repaint writes to each one listed.
void PaneFlush::add(PaneWidget* pane)
{
    m_panes.push_back(pane);
}

void PaneFlush::remove(PaneWidget* pane)
{
    std::erase(m_panes, pane);
}

void PaneFlush::end()
{
    m_active = false;
    for (PaneWidget* pane : m_panes)
        pane->m_paintedAhead = nullptr;
}
