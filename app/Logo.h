// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PictureBox;

// Draws the logo pane to scale (a line drawing and the mark " kv 2005" under it) and puts it in
// the lower right, centred between the text panes' right edge and the client area's.
void layOutLogo(PictureBox& PictLogo, const PictureBox& PictHypo, const PictureBox& PictDonc,
                float clientWidth, float Echelle);
