// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CommandButton.h"

#include <algorithm>

// Keeps a button's caption, font and back colour, and tells the observer through notifyAppearance
// once a new value is in place; it paints nothing itself.
CommandButton::CommandButton(QString name, const QString& caption, float left, float top,
                             float width, float height, int tabIndex)
    : Control(std::move(name), left, top, width, height, tabIndex), m_caption(caption)
{
}

void CommandButton::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    notifyAppearance();
}

void CommandButton::setFontName(const QString& face)
{
    m_font.face = face;
    notifyAppearance();
}

void CommandButton::setFontSize(float points)
{
    // A request of 0.5 is kept as 0.75, and so is a zero or negative one.
    m_font.size = std::max(points, kSmallestFontSize);
    notifyAppearance();
}

void CommandButton::setBackColor(Colour c)
{
    m_backColor = c;
    notifyAppearance();
}
