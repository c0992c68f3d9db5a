// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"

#include <QChar>
#include <QPointF>

// The figure from the keyboard: the letter of a free point selects it, and the arrow keys move
// the point selected by a tenth of a unit, a hundredth with Shift, a whole unit with Ctrl.
struct KeyboardMove {
    enum class Arrow { Left, Right, Up, Down };
    enum class Precision { Normal, Fine, Coarse };

    // The free point shown whose name is that one letter, either case; -1 when none is.
    static int pointForLetter(const Figure& figure, QChar letter);
    // How far one arrow key moves a point, in figure units (y grows upwards).
    static QPointF step(Arrow arrow, Precision precision);
};
