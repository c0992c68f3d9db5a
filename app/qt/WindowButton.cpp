// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/WindowButton.h"

#include "app/qt/WindowButtonSymbol.h"
#include "render/CommandButton.h"
#include "render/qt/ControlGeometry.h"
#include "render/qt/QtColour.h"

#include <QPainter>

// Shows a CommandButton of the window model as a Qt button. The model keeps the place, colours and
// caption; the widget observes it and copies changes over in geometryChanged() and
// appearanceChanged(). Painting reads caption and back colour from the model again, and the
// pressed state from Qt. The model must outlive the widget, which holds a reference to it and
// detaches itself on destruction.
WindowButton::WindowButton(CommandButton& button, QWidget* parent)
    : QAbstractButton(parent), m_button(button)
{
    setObjectName(button.name());
    setFocusPolicy(Qt::TabFocus);
    m_button.setObserver(this);
    // Both run once here, so that the widget starts with the model's place and look without
    // waiting for a change.
    geometryChanged();
    appearanceChanged();
}

WindowButton::~WindowButton()
{
    m_button.setObserver(nullptr);
}

QSize WindowButton::sizeHint() const
{
    return pixelRect(m_button).size();
}

void WindowButton::geometryChanged()
{
    followGeometry(*this, m_button);
}

void WindowButton::appearanceChanged()
{
    followAppearance(*this, m_button);
    setText(m_button.Caption());
    // A screen reader would otherwise have only the one-letter caption to speak.
    setAccessibleName(m_button.ToolTipText().trimmed());
    update();
}

void WindowButton::focusRequested()
{
    setFocus(Qt::OtherFocusReason);
}

void WindowButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, one-pixel lines cover whole pixels and are not blurred by the antialiasing:
    // a button 20 pixels wide has its side lines at 0.5 and 19.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), toQColor(m_button.BackColor()));

    // A raised bevel, sunken while pressed.
    const bool down = isDown();
    const QColor light = down ? QColor(128, 128, 128) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(128, 128, 128);
    p.setPen(QPen(light, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(dark, 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    const QColor ink = palette().color(QPalette::ButtonText);
    const QRectF area = QRectF(rect()).translated(down ? 0.5 : 0, down ? 0.5 : 0);
    paintWindowButtonSymbol(p, symbolForCaption(m_button.Caption()), area, ink,
                            toQColor(m_button.BackColor()));

    if (hasFocus()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
}
