// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout pass: every resize lays the window out again to the same proportions.

#include "app/Form1.h"

#include "app/Logo.h"
#include "app/ProportionalLayout.h"
#include "exercise/Texts.h"
#include "render/Single.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString kReferenceLine = QString(66, u'A');
const QString kLetterA = QStringLiteral("A");

} // namespace

void Form1::keepOnScreen()
{
    Window& w = m_window;
    const ScreenSize& screen = w.Screen();
    if (sng(w.Left() + w.Width()) > screen.Width)
        w.setLeft(sng(screen.Width - w.Width()));
    if (sng(w.Top() + w.Height()) > sng(screen.Height - kBottomMargin))
        w.setTop(sng(screen.Height - w.Height() - kBottomMargin));
    if (w.Left() < 0)
        w.setLeft(0);
    if (w.Top() < 0)
        w.setTop(0);
}

// Each assignment to the size runs a nested pass before it returns; every test reads afresh.
void Form1::constrainWindow()
{
    Window& w = m_window;
    const ScreenSize& screen = w.Screen();
    // On a screen smaller than the smallest window the screen's limits and the smallest size
    // would undo each other, one nested pass inside another, without end: the smallest wins.
    const float widest = std::max(screen.Width, kSmallestWidth);
    const float highest = std::max(sng(screen.Height - kBottomMargin), kSmallestHeight);
    // A size set to the value it has already changes nothing and runs no pass, as on a real
    // window. The aspect rules need it: in single precision a size they set can leave their
    // own test true, and each pass would set it again inside the last, without end.
    const auto setWidth = [&w](float v) {
        if (v != w.Width())
            w.setWidth(v);
    };
    const auto setHeight = [&w](float v) {
        if (v != w.Height())
            w.setHeight(v);
    };
    if (w.Width() > widest)
        setWidth(widest);
    if (w.Height() > highest)
        setHeight(highest);
    if (w.Height() < kSmallestHeight)
        setHeight(kSmallestHeight);
    if (w.Width() < kSmallestWidth)
        setWidth(kSmallestWidth);
    if (sng(0.75 * w.Width()) < sng(w.Height() + kBottomMargin))
        setHeight(sng(0.75 * w.Width() - kBottomMargin));
    if (sng(9.0 / 16.0 * w.Width()) > sng(w.Height() + kBottomMargin))
        setWidth(sng((w.Height() + kBottomMargin) * 16.0 / 9.0));
    keepOnScreen();
}

void Form1::Form_Resize()
{
    if (m_window.WindowState() == kMinimized || ChargementFini == 0)
        return;
    ++m_layoutPasses;

    if (m_window.sizeIsOurs())
        constrainWindow();

    const Window& w = m_window;
    const float Echelle =
        std::min(sng((w.Height() + kBottomMargin) / kDesignHeight), sng(w.Width() / kDesignWidth));

    // Step the font down from a size proportional to the window until a reference line and a
    // reference number of lines fit. The toolkit has no size below its smallest, so a client
    // area far below the minimum lays out with that one rather than stepping on for ever.
    double TaillePolice = std::floor(12 * Echelle) * 0.75;
    for (;;) {
        TaillePolice -= 0.75;
        if (TaillePolice < kSmallestFontSize)
            TaillePolice = kSmallestFontSize;
        PictHypo.setFontSize(sng(TaillePolice));
        const bool widthFits = sng(w.ScaleWidth() - 210.0 * Echelle) >
                               sng(PictHypo.TextWidth(kReferenceLine) + 1440.0 * Echelle);
        const bool heightFits =
            sng(270.0 * Echelle + 28.75 * PictHypo.TextHeight(kLetterA)) < w.ScaleHeight();
        if ((widthFits && heightFits) || TaillePolice <= kSmallestFontSize)
            break;
    }
    PictHypo.setFontSize(sng(TaillePolice));
    PictDonc.setFontSize(sng(TaillePolice));

    // Window buttons, right to left; their tops never change.
    CommandFin.setFontSize(sng(std::floor(30 * Echelle) * 0.15));
    CommandFin.setWidth(sng(144.0 * Echelle));
    CommandFin.setHeight(sng(135.0 * Echelle));
    CommandFin.setLeft(sng(w.ScaleWidth() - CommandFin.Width() - kButtonGap));
    for (CommandButton* b : {&CommandAgrandir, &CommandRéduire}) {
        b->setFontSize(CommandFin.FontSize());
        b->setWidth(CommandFin.Width());
        b->setHeight(CommandFin.Height());
    }
    CommandAgrandir.setLeft(sng(CommandFin.Left() - CommandAgrandir.Width() - kButtonGap));
    CommandRéduire.setLeft(sng(CommandAgrandir.Left() - CommandRéduire.Width()));

    // Text panes, sized with the fitted font.
    PictDonc.setHeight(sng(6.0 * PictDonc.TextHeight(kLetterA)));
    PictHypo.setHeight(sng(3.9 * PictHypo.TextHeight(kLetterA)));
    PictHypo.setTop(sng(45.0 * Echelle));
    PictHypo.setWidth(PictHypo.TextWidth(kReferenceLine));
    PictHypo.setLeft(sng((w.ScaleWidth() - PictHypo.Width()) / 2.0));
    PictDonc.setLeft(PictHypo.Left());
    PictDonc.setWidth(PictHypo.Width());
    PictDonc.setTop(sng(w.ScaleHeight() - PictDonc.Height() - 30.0 * Echelle));

    // The figure view, working with what it reports back.
    Figure.setTop(sng(PictHypo.Height() + PictHypo.Top() + 30.0 * Echelle));
    Figure.setHeight(sng(w.ScaleHeight() - (static_cast<double>(PictHypo.Height()) +
                                            PictHypo.Top() + PictDonc.Height() + 60.0 * Echelle)));
    Figure.setWidth(sng(1.5 * Figure.Height()));
    if (Figure.Width() < PictHypo.Width()) {
        Figure.setLeft(PictHypo.Left());
    } else {
        Figure.setLeft(sng((w.ScaleWidth() - 90.0) - Figure.Width()));
        if (Figure.Left() > PictHypo.Left())
            Figure.setLeft(PictHypo.Left());
    }

    layOutLogo(PictLogo, PictHypo, PictDonc, w.ScaleWidth(), Echelle);

    // The panes were sized with the fitted font; their texts are drawn a little smaller.
    TaillePolice = TaillePolice * 0.81;
    PictHypo.setFontSize(sng(TaillePolice));
    PictDonc.setFontSize(sng(TaillePolice));

    layOutLabels(sng(TaillePolice), Echelle);

    EcritConsigne(constructionText());
    AfficheTexte(Etape);
}

void Form1::layOutLabels(float TaillePolice, float Echelle)
{
    Label1.setTop(sng(PictHypo.Top() + 90.0 * Echelle));
    Label1.setFontSize(TaillePolice);
    Label1.setAutoSize(true);
    Label1.setAutoSize(false);
    Label1.setLeft(sng((PictHypo.Left() - Label1.Width()) / 2.0));

    Label2.setTop(sng(PictDonc.Top() + 90.0 * Echelle));
    Label2.setFontSize(TaillePolice);
    Label2.setAutoSize(true);
    Label2.setAutoSize(false);
    Label2.setLeft(sng((PictDonc.Left() - Label2.Width()) / 2.0));

    layOutStepNumber(TaillePolice);
}

void Form1::layOutStepNumber(float TaillePolice)
{
    LabelNuméro.setTop(sng(Label2.Top() + Label2.Height()));
    LabelNuméro.setFontSize(TaillePolice);
    fitStepNumber();
}

void Form1::fitStepNumber()
{
    LabelNuméro.setAutoSize(true);
    LabelNuméro.setAutoSize(false);
    LabelNuméro.setLeft(sng((PictDonc.Left() - LabelNuméro.Width()) / 2.0));
}
