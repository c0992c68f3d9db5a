// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Canvas.h"

#include <cstddef>
#include <vector>

// One recorded drawing operation.
struct DrawOp {
    enum class Kind { Clear, Text, Line, Arc };
    Kind kind = Kind::Clear;
    // Clear: x2, y2 = width, height. Text: x1, y1 = left, top. Line: x1, y1 -> x2, y2.
    // Arc: x1, y1 = centre, radius, start, end.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float radius = 0, start = 0, end = 0;
    QString text;
    FontSpec font;
    Colour colour = 0;
    int widthPx = 1;
};

// The persistent image of a pane: everything drawn since the last clear, in order. The window
// replays it at the screen's own resolution, and tests read it to see what was drawn where.
class DisplayList final : public Canvas
{
public:
    void clear(Colour back, float width, float height) override;
    void text(float x, float top, const QString& text, const FontSpec& font,
              Colour colour) override;
    void line(float x1, float y1, float x2, float y2, Colour colour, int widthPx) override;
    void arc(float cx, float cy, float radius, float start, float end, Colour colour,
             int widthPx) override;

    const std::vector<DrawOp>& ops() const { return m_ops; }
    // Grows every time the list changes, so a viewer can tell when to draw it again.
    quint64 revision() const { return m_revision; }
    // Draws the operations again onto `target`, from the `first` on.
    void replay(Canvas& target, std::size_t first = 0) const;

private:
    std::vector<DrawOp> m_ops;
    quint64 m_revision = 0;
};
