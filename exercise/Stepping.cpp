// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/Stepping.h"

#include <cstdlib>

std::int16_t stepFrom(std::int16_t etape, StepDirection direction)
{
    if (direction == StepDirection::Forward) {
        if (etape < 0)
            return static_cast<std::int16_t>(-etape);
        if (etape == kLastQuestion)
            return etape;
        return static_cast<std::int16_t>(-(etape + 1));
    }
    if (etape > 0)
        return static_cast<std::int16_t>(-etape);
    if (etape == -1)
        return etape;
    return static_cast<std::int16_t>(-1 - etape);
}

QString stepCaption(std::int16_t etape)
{
    return etape < 0 ? QStringLiteral("Question") : QStringLiteral("Réponse");
}

QString forwardToolTip(std::int16_t etape)
{
    return etape < 0 ? QStringLiteral(" Clique ici pour avoir la réponse ")
                     : QStringLiteral(" Clique ici pour passer à la question suivante ");
}

QString stepNumberText(std::int16_t etape)
{
    return QLatin1Char(' ') + QString::number(std::abs(etape)) + QLatin1Char(' ');
}
