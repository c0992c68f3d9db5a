// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Control.h"

#include <utility>

// Holds a control's place, size and state, and reports changes to its observer, if one is set.
// Setters store the value first and notify after, so an observer that reads the control back sees
// the new state. SetFocus changes nothing here and just passes the request on.
Control::Control(QString name, float left, float top, float width, float height, int tabIndex)
    : m_name(std::move(name)), m_left(left), m_top(top), m_width(width), m_height(height),
      m_tabIndex(tabIndex)
{
}

void Control::setLeft(float v)
{
    m_left = v;
    notifyGeometry();
}

void Control::setTop(float v)
{
    m_top = v;
    notifyGeometry();
}

// A control has no negative extent; the toolkit takes such a request as zero.
void Control::setWidth(float v)
{
    // The comparison is false for NaN too, so that also becomes zero.
    m_width = v > 0 ? v : 0;
    notifyGeometry();
}

void Control::setHeight(float v)
{
    m_height = v > 0 ? v : 0;
    notifyGeometry();
}

void Control::setVisible(bool v)
{
    // An unchanged value returns before the observer hears of it.
    if (m_visible == v)
        return;
    m_visible = v;
    notifyAppearance();
}

void Control::setToolTipText(const QString& text)
{
    if (m_toolTip == text)
        return;
    m_toolTip = text;
    notifyAppearance();
}

void Control::SetFocus()
{
    if (m_observer)
        m_observer->focusRequested();
}

void Control::notifyGeometry()
{
    if (m_observer)
        m_observer->geometryChanged();
}

void Control::notifyAppearance()
{
    if (m_observer)
        m_observer->appearanceChanged();
}

void Control::notifyImage()
{
    if (m_observer)
        m_observer->imageChanged();
}
