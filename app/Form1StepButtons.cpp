// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two step buttons that walk between the questions and their answers.

#include "app/Form1.h"

#include "exercise/Stepping.h"
#include "render/Single.h"

void Form1::Picture1_Click(std::int16_t Index)
{
    const std::int16_t before = Etape;
    Etape = stepFrom(Etape, Index == 0 ? StepDirection::Forward : StepDirection::Back);
    if (Etape != before)
        Label2.setCaption(stepCaption(Etape));
    LabelNuméro.setCaption(stepNumberText(Etape));
    fitStepNumber();
    LabelNuméro.setVisible(true);

    Label2.setAutoSize(true);
    Label2.setAutoSize(false);
    Label2.setLeft(sng((PictHypo.Left() - Label2.Width()) / 2.0));
    Picture1(0).setToolTipText(forwardToolTip(Etape));
    Picture1(0).setVisible(Etape < kLastQuestion);
    Picture1(1).setVisible(Etape != -1);
    AfficheTexte(Etape);
}
