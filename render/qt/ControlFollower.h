// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/ControlGeometry.h"

#include <QObject>

// Keeps a widget that draws itself (the figure view) at its control's place, with its
// visibility and tooltip.
//
// A layout pass sets the view's place and size one value at a time, and sets its left edge
// twice on one branch: followed at once, the view would jump there and back, and Qt moves an
// opaque widget by moving its pixels in the backing store. So the widget follows once the pass
// is over, or at once when asked (before the window is shown or repainted).
class ControlFollower final : public ControlObserver
{
public:
    ControlFollower(Control& control, QWidget& widget) : m_control(control), m_widget(widget)
    {
        m_control.setObserver(this);
        followGeometry(m_widget, m_control);
        appearanceChanged();
    }
    ~ControlFollower() override { m_control.setObserver(nullptr); }
    ControlFollower(const ControlFollower&) = delete;
    ControlFollower& operator=(const ControlFollower&) = delete;

    void geometryChanged() override
    {
        if (m_pending)
            return;
        m_pending = true;
        // Queued on an object of its own, so a follower that is gone is not called.
        QMetaObject::invokeMethod(
            &m_queue, [this] { followNow(); }, Qt::QueuedConnection);
    }
    // Puts the widget where its control is now, if it is not there yet.
    void followNow()
    {
        if (!m_pending)
            return;
        m_pending = false;
        followGeometry(m_widget, m_control);
    }
    void appearanceChanged() override { followAppearance(m_widget, m_control); }
    void focusRequested() override { m_widget.setFocus(Qt::OtherFocusReason); }

private:
    Control& m_control;
    QWidget& m_widget;
    QObject m_queue;
    bool m_pending = false;
};
