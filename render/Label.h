// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Colour.h"
#include "render/Control.h"
#include "render/FontSpec.h"

class TextMetrics;

// A label: a caption on its back colour. AutoSize on fits it to the caption once; off keeps
// that size.
class Label : public Control
{
public:
    Label(QString name, const QString& caption, float left, float top, float width, float height,
          int tabIndex, TextMetrics& metrics);

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const FontSpec& font() const { return m_font; }
    void setFontName(const QString& face);
    float FontSize() const { return m_font.size; }
    void setFontSize(float points);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    Colour ForeColor() const { return m_foreColor; }
    void setForeColor(Colour c);
    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour c);

private:
    void fitToCaption();

    TextMetrics& m_metrics;
    QString m_caption;
    FontSpec m_font;
    bool m_autoSize = false;
    Colour m_foreColor = 0;
    Colour m_backColor = RGB(255, 255, 255);
};
