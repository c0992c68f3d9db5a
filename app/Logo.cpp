// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Logo.h"

#include "render/PictureBox.h"
#include "render/Single.h"

#include <cmath>

void layOutLogo(PictureBox& PictLogo, const PictureBox& PictHypo, const PictureBox& PictDonc,
                float clientWidth, float Echelle)
{
    PictLogo.setBorderStyle(0);
    PictLogo.setWidth(sng(720 * Echelle));
    PictLogo.setHeight(sng(810 * Echelle));
    PictLogo.setDrawWidth(1);
    PictLogo.setAutoRedraw(true);
    PictLogo.Cls();

    // Every point is a multiple of a sixth of the pane's width, read afresh each time.
    auto at = [&PictLogo](double sixths) { return sng(sixths * PictLogo.Width() / 6.0); };
    PictLogo.Line(at(3), at(1), at(5), at(1));
    PictLogo.LineTo(at(1), at(5));
    PictLogo.LineTo(at(3), at(5));
    PictLogo.LineTo(at(4), at(4));
    PictLogo.LineTo(at(3), at(3));
    PictLogo.LineTo(at(3), at(1));
    PictLogo.Line(at(3), at(3), at(5), at(5));
    PictLogo.LineTo(at(5), at(3));
    PictLogo.LineTo(at(4), at(2));

    PictLogo.setFontSize(sng(std::floor(31 * Echelle) * 0.15));
    PictLogo.setCurrentY(sng(PictLogo.ScaleHeight() - PictLogo.TextHeight(QStringLiteral("g"))));
    // Centred by the width of "kv2004", not of the mark printed.
    PictLogo.setCurrentX(
        sng(PictLogo.ScaleWidth() / 2.0 - PictLogo.TextWidth(QStringLiteral("kv2004")) / 2.0));
    PictLogo.Print(QStringLiteral(" kv 2005"));
    PictLogo.setAutoRedraw(false);

    PictLogo.setTop(sng(PictDonc.Top() + 90 * Echelle));
    PictLogo.setLeft(
        sng((PictHypo.Left() + clientWidth + PictHypo.Width()) / 2.0 - PictLogo.Width() / 2.0));
}
