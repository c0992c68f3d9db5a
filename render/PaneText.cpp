// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PaneText.h"

#include "render/DisplayList.h"
#include "render/TextMetrics.h"

#include <algorithm>

// Rebuilds readable text from the text operations of a DisplayList, one box per character, and
// answers questions about offsets, places and reading moves. The constructor does the reading in a
// single pass, starting a new line when a text's top lies at least half a line below the current
// one. Later calls only look things up. They rely on two rules it keeps: m_boxes has an entry for
// each character of m_text, line feeds included, and the lines follow one another in offset order
// without gaps.
PaneText::PaneText(const DisplayList& image, TextMetrics& metrics)
{
    Line line;
    float unit = 0; // the line height of the line's first text, which says how far a line steps
    float right = 0;
    bool open = false;
    const auto close = [&](bool last) {
        if (!last && !m_text.endsWith(u' ')) {
            m_text += u'\n';
            m_boxes.emplace_back(right, line.top, 0.0f, line.height);
        }
        line.end = size();
        m_lines.push_back(line);
    };

    for (const DrawOp& op : image.ops()) {
        if (op.kind != DrawOp::Kind::Text || op.text.isEmpty())
            continue;
        const float height = metrics.lineHeight(op.font);
        // A subscript is lowered by less than half a line; the next line starts a whole one lower.
        if (!open || op.y1 >= line.top + unit / 2) {
            // Closing may append a line feed, so it comes before size() is read for the new line's
            // start.
            if (open)
                close(false);
            line = Line{size(), size(), op.y1, height};
            unit = height;
            right = op.x1;
            open = true;
        }
        const QStringView drawn(op.text);
        float left = op.x1;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            // Measures the whole prefix each time, so rounding does not build up and the last edge
            // agrees with where Print left the cursor.
            const float next = op.x1 + metrics.lineWidth(op.font, drawn.first(i + 1));
            m_boxes.emplace_back(left, op.y1, next - left, height);
            left = next;
        }
        m_text += drawn;
        right = std::max(right, left);
        // A subscript 72 lower and 210 high stretches a line of 240 to 282.
        line.height = std::max(line.height, op.y1 + height - line.top);
    }
    if (open)
        close(true);
}

int PaneText::lineAt(int offset) const
{
    if (m_lines.empty() || offset < 0 || offset > size())
        return -1;
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](int o, const Line& l) { return o < l.start; });
    return int(after - m_lines.begin()) - 1;
}

QRectF PaneText::characterBox(int offset) const
{
    if (offset < 0 || offset >= size())
        return {};
    return m_boxes[size_t(offset)];
}

int PaneText::offsetAt(QPointF twips) const
{
    for (const Line& line : m_lines) {
        if (twips.y() < line.top || twips.y() >= line.top + line.height)
            continue;
        // A line feed's box has no width and so never matches. A miss goes on to the next line, as
        // a line stretched by a subscript can overlap the one below.
        for (int o = line.start; o < line.end; ++o) {
            const QRectF& box = m_boxes[size_t(o)];
            if (twips.x() >= box.left() && twips.x() < box.right())
                return o;
        }
    }
    return -1;
}

int PaneText::moved(int offset, Move move) const
{
    offset = std::clamp(offset, 0, size());
    // After the clamp this is negative only when there is no text.
    const int l = lineAt(offset);
    if (l < 0)
        return 0;
    const bool lastLine = l + 1 == int(m_lines.size());
    // The place on a line to stop at its end: before its line feed or its closing space.
    const auto lineEnd = [this](int index) {
        const Line& line = m_lines[size_t(index)];
        return index + 1 == int(m_lines.size()) ? line.end : std::max(line.start, line.end - 1);
    };
    const auto across = [&](int index) {
        // The offset past the end has no box, so the last box's right edge stands for it.
        const float x =
            offset < size() ? float(m_boxes[size_t(offset)].left()) : float(m_boxes.back().right());
        const Line& line = m_lines[size_t(index)];
        for (int o = line.start; o < lineEnd(index); ++o) {
            // Strictly greater, so a place on the border of two characters goes to the right-hand
            // one.
            if (m_boxes[size_t(o)].right() > x)
                return o;
        }
        // The line is too short to reach that place, so the move stops at its end.
        return lineEnd(index);
    };
    switch (move) {
    case Move::PreviousCharacter:
        return std::max(0, offset - 1);
    case Move::NextCharacter:
        return std::min(size(), offset + 1);
    case Move::PreviousLine:
        return l == 0 ? offset : across(l - 1);
    case Move::NextLine:
        return lastLine ? offset : across(l + 1);
    case Move::LineStart:
        return m_lines[size_t(l)].start;
    case Move::LineEnd:
        return lineEnd(l);
    case Move::TextStart:
        return 0;
    case Move::TextEnd:
        return size();
    }
    return offset;
}
