// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/DisplayList.h"

#include <cstddef>
#include <vector>

// Where a pane's picture may be cut into bands of rows that threads paint apart, each drawing
// only the operations that reach its rows. Text may be cut at any row, even through a line, as
// Qt copies each glyph's pixels from an image of it; a stroke may not, as Qt cuts a wide line
// at the edge of what it may paint before rasterising it, and the cut moves its antialiased
// pixels. So a picture is cut where its work is shared equally, each cut moved to the nearest
// row no stroke passes where one does. Twips, from the pane's top.
namespace bandcuts
{

// How far, in ems, a glyph of the program's faces may reach above the top of its line and
// below it (their bounding boxes say 0.3 and 1.4 at most), antialiasing included.
inline constexpr float kInkAbove = 0.5f;
inline constexpr float kInkBelow = 1.75f;

struct Rows {
    float top = 0;
    float bottom = 0;
};

// The rows `op` may paint, with room to spare: a stroke's width and antialiased edge, a text's
// ink above and below its line (accents, descenders); a clear, all of them.
Rows rowsOf(const DrawOp& op);

// Rows that share the work of painting a picture `width` by `height` into `bands` bands
// near equally, into `rows` (ascending): its text's, by characters and size, and its back
// colour's; equal shares of the height where there is no work to tell.
void shares(const std::vector<DrawOp>& ops, float width, float height, int bands,
            std::vector<float>& rows);

// Moves each row in `cuts` (ascending) to the nearest row where no stroke passes, each band at
// least `least` high, leaving out those it cannot place so.
void clearOfStrokes(const std::vector<DrawOp>& ops, float height, float least,
                    std::vector<float>& cuts);

// Both: cuts for at most `bands` bands, none where strokes leave no row to cut at.
void cut(const std::vector<DrawOp>& ops, float width, float height, int bands, float least,
         std::vector<float>& cuts);

// Draws the operations from `first` on that reach the rows from `top` to `bottom`.
void replayRows(const std::vector<DrawOp>& ops, std::size_t first, float top, float bottom,
                Canvas& target);

} // namespace bandcuts
