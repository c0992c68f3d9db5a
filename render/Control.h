// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Told by a control when something about it changed, so that whatever shows the control (a Qt
// widget, a test) can follow. Every call comes after the new value is in place.
class ControlObserver
{
public:
    virtual ~ControlObserver() = default;
    virtual void geometryChanged() {}
    // Caption, colours, font, tooltip or visibility.
    virtual void appearanceChanged() {}
    // The pane's persistent image.
    virtual void imageChanged() {}
    virtual void focusRequested() {}
};

// What every control of the window has: a place and size in twips in the window's client area,
// visibility, a tooltip and a place in the tab order.
class Control
{
public:
    Control(QString name, float left, float top, float width, float height, int tabIndex);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }

    float Left() const { return m_left; }
    float Top() const { return m_top; }
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);

    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    const QString& ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);
    int TabIndex() const { return m_tabIndex; }

    void SetFocus();

    // One observer at a time: the widget that shows this control, or a test's probe.
    void setObserver(ControlObserver* observer) { m_observer = observer; }

protected:
    void notifyGeometry();
    void notifyAppearance();
    void notifyImage();

private:
    QString m_name;
    float m_left, m_top, m_width, m_height;
    bool m_visible = true;
    QString m_toolTip;
    int m_tabIndex;
    ControlObserver* m_observer = nullptr;
};
