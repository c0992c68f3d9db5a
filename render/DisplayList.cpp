// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DisplayList.h"

// Records drawing calls as DrawOp entries in call order, and plays them back onto another Canvas.
// A clear empties the list and becomes its first entry, so what came before it is never replayed.
// Each recording call also raises m_revision by one.
void DisplayList::clear(Colour back, float width, float height)
{
    m_ops.clear();
    DrawOp op;
    op.kind = DrawOp::Kind::Clear;
    op.x2 = width;
    op.y2 = height;
    op.colour = back;
    m_ops.push_back(std::move(op));
    // Counts on across a clear instead of restarting: the new list may grow as long as the old
    // one, and its length alone would not show the change.
    ++m_revision;
}

void DisplayList::text(float x, float top, const QString& text, const FontSpec& font, Colour colour)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = x;
    op.y1 = top;
    op.text = text;
    op.font = font;
    op.colour = colour;
    m_ops.push_back(std::move(op));
    ++m_revision;
}

void DisplayList::line(float x1, float y1, float x2, float y2, Colour colour, int widthPx)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    op.widthPx = widthPx;
    m_ops.push_back(std::move(op));
    ++m_revision;
}

void DisplayList::arc(float cx, float cy, float radius, float start, float end, Colour colour,
                      int widthPx)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Arc;
    op.x1 = cx;
    op.y1 = cy;
    op.radius = radius;
    op.start = start;
    op.end = end;
    op.colour = colour;
    op.widthPx = widthPx;
    m_ops.push_back(std::move(op));
    ++m_revision;
}

void DisplayList::replay(Canvas& target, std::size_t first) const
{
    // With three operations, a first of 2 draws the last one alone, and 3 or more draws nothing.
    for (std::size_t i = first; i < m_ops.size(); ++i) {
        // This refers into m_ops, so target must not be this same list: recording would change the
        // vector during the loop.
        const DrawOp& op = m_ops[i];
        switch (op.kind) {
        case DrawOp::Kind::Clear:
            target.clear(op.colour, op.x2, op.y2);
            break;
        case DrawOp::Kind::Text:
            target.text(op.x1, op.y1, op.text, op.font, op.colour);
            break;
        case DrawOp::Kind::Line:
            target.line(op.x1, op.y1, op.x2, op.y2, op.colour, op.widthPx);
            break;
        case DrawOp::Kind::Arc:
            target.arc(op.x1, op.y1, op.radius, op.start, op.end, op.colour, op.widthPx);
            break;
        }
    }
}
