// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Canvas.h"
#include "render/qt/FaceLibrary.h"

class QPainter;

// Draws a pane's operations with a QPainter whose units are device-independent pixels.
class PainterCanvas final : public Canvas
{
public:
    PainterCanvas(QPainter& painter, FaceLibrary& faces);
    // Draws what is still held back.
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void clear(Colour back, float width, float height) override;
    void text(float x, float top, const QString& text, const FontSpec& font,
              Colour colour) override;
    void line(float x1, float y1, float x2, float y2, Colour colour, int widthPx) override;
    void arc(float cx, float cy, float radius, float start, float end, Colour colour,
             int widthPx) override;

    // Draws the texts held back.
    void flush();

private:
    QPainter& m_painter;
    FaceLibrary& m_faces;
    // Texts in one face, size and colour, one after the other, are drawn as one run of glyphs.
    FaceLibrary::Run m_run;
    Colour m_runColour = 0;
};
