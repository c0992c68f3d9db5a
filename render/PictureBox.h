// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Colour.h"
#include "render/Control.h"
#include "render/DisplayList.h"
#include "render/FontSpec.h"

#include <optional>

class TextMetrics;

// A picture box: a pane that measures and draws text and lines in twips, with a drawing cursor
// (CurrentX, CurrentY) and a persistent image that it shows again on every repaint.
class PictureBox : public Control
{
public:
    PictureBox(QString name, float left, float top, float width, float height, int tabIndex,
               TextMetrics& metrics);

    // 0: none; 1: a fixed single line, which takes one pixel off each side of the scale area.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    float ScaleWidth() const;
    float ScaleHeight() const;

    const FontSpec& font() const { return m_font; }
    void setFontName(const QString& face);
    float FontSize() const { return m_font.size; }
    void setFontSize(float points);

    Colour ForeColor() const { return m_foreColor; }
    void setForeColor(Colour c);
    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour c);
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int px) { m_drawWidth = px < 1 ? 1 : px; }
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }

    float CurrentX() const { return m_currentX; }
    float CurrentY() const { return m_currentY; }
    void setCurrentX(float x) { m_currentX = x; }
    void setCurrentY(float y) { m_currentY = y; }

    // Widest line of s in the current font.
    float TextWidth(const QString& s) const;
    // One line's height for a one-line s; more lines for more.
    float TextHeight(const QString& s) const;

    // Print with a semicolon: draws s at the cursor and moves CurrentX past it; a carriage
    // return in s goes on at the start of the next line.
    void Print(const QString& s);
    // Bare Print: to the start of the next line.
    void Print();

    // Line from a given point to an absolute one.
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    // Line from a given point by an offset (Step).
    void LineStep(float x1, float y1, float dx, float dy, std::optional<Colour> colour = {});
    // Line from the cursor to an absolute point.
    void LineTo(float x2, float y2, std::optional<Colour> colour = {});
    // Line from the cursor by an offset (Step).
    void LineToStep(float dx, float dy, std::optional<Colour> colour = {});

    void Circle(float cx, float cy, float radius, Colour colour, float start, float end);
    void Cls();

    const DisplayList& image() const { return m_image; }

private:
    float lineHeight() const;
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Colour> colour);

    TextMetrics& m_metrics;
    int m_borderStyle = 0;
    FontSpec m_font;
    Colour m_foreColor = 0;
    Colour m_backColor = RGB(255, 255, 255);
    int m_drawWidth = 1;
    bool m_autoRedraw = false;
    float m_currentX = 0;
    float m_currentY = 0;
    DisplayList m_image;
};
