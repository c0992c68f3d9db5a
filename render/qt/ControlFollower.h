// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/ControlGeometry.h"

// Keeps a widget that draws itself (the figure view) at its control's place, with its
// visibility and tooltip.
class ControlFollower final : public ControlObserver
{
public:
    ControlFollower(Control& control, QWidget& widget) : m_control(control), m_widget(widget)
    {
        m_control.setObserver(this);
        geometryChanged();
        appearanceChanged();
    }
    ~ControlFollower() override { m_control.setObserver(nullptr); }
    ControlFollower(const ControlFollower&) = delete;
    ControlFollower& operator=(const ControlFollower&) = delete;

    void geometryChanged() override { followGeometry(m_widget, m_control); }
    void appearanceChanged() override { followAppearance(m_widget, m_control); }
    void focusRequested() override { m_widget.setFocus(Qt::OtherFocusReason); }

private:
    Control& m_control;
    QWidget& m_widget;
};
