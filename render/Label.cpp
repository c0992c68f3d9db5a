// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Label.h"

#include "render/TextMetrics.h"

#include <algorithm>

// Holds a caption with its font and colours, and while m_autoSize is on takes its size from the
// measured caption. The measuring is done in fitToCaption, which sets the size through Control's
// setters.
Label::Label(QString name, const QString& caption, float left, float top, float width, float height,
             int tabIndex, TextMetrics& metrics)
    : Control(std::move(name), left, top, width, height, tabIndex), m_metrics(metrics),
      m_caption(caption)
{
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    // The new caption must be stored before this, as fitToCaption measures m_caption.
    if (m_autoSize)
        fitToCaption();
    notifyAppearance();
}

void Label::setFontName(const QString& face)
{
    m_font.face = face;
    notifyAppearance();
}

void Label::setFontSize(float points)
{
    m_font.size = std::max(points, kSmallestFontSize);
    if (m_autoSize)
        fitToCaption();
    notifyAppearance();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    // Turning it off leaves the last size in place.
    if (on)
        fitToCaption();
}

void Label::setForeColor(Colour c)
{
    m_foreColor = c;
    notifyAppearance();
}

void Label::setBackColor(Colour c)
{
    m_backColor = c;
    notifyAppearance();
}

void Label::fitToCaption()
{
    // Each setter notifies by itself, so the observer first hears of the new width while the
    // height is still the old one.
    setWidth(m_metrics.lineWidth(m_font, m_caption));
    setHeight(m_metrics.lineHeight(m_font));
}
