// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/KeyboardMove.h"

// Names longer than one character are never matched, and if both "a" and "A" name shown free
// points, the first in the figure wins.
int KeyboardMove::pointForLetter(const Figure& figure, QChar letter)
{
    if (!letter.isLetter())
        return -1;
    for (int i = 0; i < figure.objects.size(); ++i) {
        const FigureObject& object = figure.objects[i];
        if (object.isFree() && !object.style.hidden && object.name.size() == 1 &&
            object.name[0].toUpper() == letter.toUpper())
            return i;
    }
    return -1;
}

// Up with Fine gives (0, 0.01): positive, because these are figure units and not view pixels.
QPointF KeyboardMove::step(Arrow arrow, Precision precision)
{
    const double by = precision == Precision::Fine     ? 0.01
                      : precision == Precision::Coarse ? 1
                                                       : 0.1;
    switch (arrow) {
    case Arrow::Left:
        return {-by, 0};
    case Arrow::Right:
        return {by, 0};
    case Arrow::Up:
        return {0, by};
    case Arrow::Down:
        return {0, -by};
    }
    // Reached only by a value outside the enumeration, which moves nothing.
    return {};
}
