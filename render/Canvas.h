// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Colour.h"
#include "render/FontSpec.h"

#include <QString>

// What a pane's drawing turns into. Coordinates are twips from the pane's top-left corner,
// y downwards; widths of strokes are in pixels.
class Canvas
{
public:
    virtual ~Canvas() = default;
    virtual void clear(Colour back, float width, float height) = 0;
    // `top` is the top of the text's line, not its baseline.
    virtual void text(float x, float top, const QString& text, const FontSpec& font,
                      Colour colour) = 0;
    virtual void line(float x1, float y1, float x2, float y2, Colour colour, int widthPx) = 0;
    // Angles in radians, counter-clockwise on screen from the positive x axis.
    virtual void arc(float cx, float cy, float radius, float start, float end, Colour colour,
                     int widthPx) = 0;
};
