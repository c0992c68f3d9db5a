// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/Stepping.h"

#include <QCoreApplication>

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
    if (etape < 0)
        //: The caption of the label beside the observation pane while it asks a question; the
        //: step number follows it when a screen reader announces the step ("Question 2").
        return QCoreApplication::translate("Stepping", "Question");
    //: The same label's caption while the pane shows an answer ("Réponse 1").
    return QCoreApplication::translate("Stepping", "Réponse");
}

QString forwardToolTip(std::int16_t etape)
{
    if (etape < 0)
        //: The forward step button's tooltip while a question is shown, addressed to the pupil;
        //: the spaces around it are the exercise's own.
        return QCoreApplication::translate("Stepping", " Clique ici pour avoir la réponse ");
    //: The same tooltip while an answer is shown.
    return QCoreApplication::translate("Stepping",
                                       " Clique ici pour passer à la question suivante ");
}

QString stepNumberText(std::int16_t etape)
{
    return QLatin1Char(' ') + QString::number(std::abs(etape)) + QLatin1Char(' ');
}
