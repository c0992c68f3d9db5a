// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PictureBox;

// Which pane a text is drawn into; the observation pane also draws ">" and ">=" as slanted signs.
enum class MarkupPane { Construction, Observation };

// Draws a text of the exercise's in-line markup into a pane, character by character: line breaks
// between words at the pane's right edge, a decimal comma before digits, subscripts, and the
// mathematical signs drawn in strokes. The construction pane is always cleared first; the
// observation pane too, unless `continueAtCursor`, when it goes on where its last text stopped.
// Leaves the pane's font size as it found it.
void drawMarkup(PictureBox& pane, const QString& text, MarkupPane kind, bool continueAtCursor);
