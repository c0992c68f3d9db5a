#pragma once

#include "render/Colour.h"

#include <QColor>

inline QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
