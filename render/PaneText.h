// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class DisplayList;
class TextMetrics;

// What a pane shows as text, read back from what was drawn into it: every character printed,
// in the order drawn, the box each was drawn in and the lines they were drawn on. Assistive
// technology reads a pane through this, so it hears exactly what the pupil sees.
//
// A line that ends in a space runs on into the next, as the renderer broke it there; any other
// line end (a carriage return in the text, a word split across lines) reads as a line feed,
// which belongs to the line it ends.
class PaneText
{
public:
    struct Line {
        int start = 0; // offset of its first character
        int end = 0;   // one past its last character, line feed included
        float top = 0; // twips
        float height = 0;
    };

    // Where the arrow keys take a reading position.
    enum class Move {
        PreviousCharacter,
        NextCharacter,
        PreviousLine,
        NextLine,
        LineStart,
        LineEnd,
        TextStart,
        TextEnd
    };

    PaneText() = default;
    PaneText(const DisplayList& image, TextMetrics& metrics);

    const QString& text() const { return m_text; }
    int size() const { return int(m_text.size()); }
    const std::vector<Line>& lines() const { return m_lines; }

    // The line that holds `offset`; the last line for the offset just past the end; -1 when
    // there is no text or the offset is outside it.
    int lineAt(int offset) const;
    // The box a character was drawn in, in twips from the pane's top-left corner; a line feed
    // has an empty box at the end of its line. Empty for an offset outside the text.
    QRectF characterBox(int offset) const;
    // The character drawn at a point of the pane (twips), or -1.
    int offsetAt(QPointF twips) const;

    // A reading position moved by one arrow key; up and down keep the horizontal place.
    int moved(int offset, Move move) const;

private:
    QString m_text;
    std::vector<QRectF> m_boxes; // one per character of m_text
    std::vector<Line> m_lines;
};
