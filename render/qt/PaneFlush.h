// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>

#include <array>
#include <vector>

class PaneWidget;

// The panes of one window that paint their bands in one run of the threads: each waits for its
// slowest band and for its threads to wake, so two panes one after the other wait twice. The
// window marks each repaint of its backing store; within one, the first pane painted paints
// the others that wait for a paint too, where nothing else paints over them, and they then
// paint only what lies over their picture.
class PaneFlush
{
public:
    void add(PaneWidget* pane);
    void remove(PaneWidget* pane);
    // Around one repaint of the window's backing store, on the user-interface thread.
    void begin() { m_active = true; }
    void end();
    bool active() const { return m_active; }

    // At most this many panes in one run.
    static constexpr int kMostPanes = 4;

private:
    friend class PaneWidget;
    std::vector<PaneWidget*> m_panes;
    bool m_active = false;
    // The painters of the panes painted beside the one being painted.
    std::array<QPainter, kMostPanes - 1> m_painters;
};
