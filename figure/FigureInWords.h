// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/FigureGeometry.h"

#include <QString>

// What the figure shows, in words, for a pupil who cannot see it: the point selected, if one
// is, with its coordinates ("F : x = −5,42 ; y = 1,33"), then the quadrilaterals whose corners
// are named, then how many tiles are filled, and the keys that work the figure.
QString describeFigure(const Figure& figure, const FigureGeometry& geometry, int selected);

// The point selected alone: "F : x = −5,42 ; y = 1,33".
QString describeSelection(const Figure& figure, const FigureGeometry& geometry, int selected);

// A coordinate as the exercise's texts write numbers: two decimals after a comma, and a true
// minus sign (−, not a hyphen) before a negative value; nothing that rounds to zero is negative.
QString frenchDecimal(double value);
