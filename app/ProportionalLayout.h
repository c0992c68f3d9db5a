// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers that give the layout its frame, in twips; the pass itself is Form1::Form_Resize
// (Form1Resize.cpp). The rest of its numbers are used once each, where they stand.

// The smallest outer size the layout leaves a normal window at.
inline constexpr float kSmallestWidth = 5600;
inline constexpr float kSmallestHeight = 3785;

// The design reference: a window kDesignWidth wide whose height plus kBottomMargin is
// kDesignHeight has Echelle 1.
inline constexpr double kDesignWidth = 8400;
inline constexpr double kDesignHeight = 7200;

// What a window keeps clear of the screen's bottom edge: taken off the screen's height, and
// added to the window's height wherever the rules weigh its proportions (the aspect limits,
// Echelle).
inline constexpr double kBottomMargin = 15;

// Between the close button and the client area's right edge, and between the close and the
// maximize buttons; the minimize button touches the maximize button.
inline constexpr double kButtonGap = 15;
