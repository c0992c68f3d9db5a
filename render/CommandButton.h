// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Colour.h"
#include "render/Control.h"
#include "render/FontSpec.h"

// A push button in graphical style: it paints its back colour under its caption.
class CommandButton : public Control
{
public:
    CommandButton(QString name, const QString& caption, float left, float top, float width,
                  float height, int tabIndex);

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const FontSpec& font() const { return m_font; }
    void setFontName(const QString& face);
    float FontSize() const { return m_font.size; }
    void setFontSize(float points);
    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour c);

private:
    QString m_caption;
    FontSpec m_font;
    Colour m_backColor = RGB(224, 224, 224);
};
