// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form1.h"

#include "app/ProportionalLayout.h"
#include "exercise/Texts.h"
#include "render/MarkupRenderer.h"
#include "render/Single.h"

namespace
{

const QString kComicSans = QStringLiteral("Comic Sans MS");
const QString kArial = QStringLiteral("Arial");
const QString kWebdings = QStringLiteral("Webdings");

constexpr Colour kCream = RGB(255, 251, 240);
constexpr Colour kPaneInk = RGB(0, 0, 128);
constexpr Colour kLabelInk = RGB(0, 0, 192);
constexpr Colour kLogoInk = RGB(149, 157, 255);
constexpr Colour kButtonGrey = RGB(224, 224, 224);

void styleTextPane(PictureBox& pane)
{
    pane.setBackColor(kCream);
    pane.setForeColor(kPaneInk);
    pane.setFontName(kComicSans);
    pane.setFontSize(8.25f);
}

void styleLabel(Label& label)
{
    label.setBackColor(kCream);
    label.setForeColor(kLabelInk);
    label.setFontName(kArial);
    label.setFontSize(8.25f);
}

void styleWindowButton(CommandButton& button, const QString& toolTip)
{
    button.setBackColor(kButtonGrey);
    button.setFontName(kWebdings);
    button.setFontSize(8.25f);
    button.setToolTipText(toolTip);
}

} // namespace

Form1::Form1(TextMetrics& metrics, ScreenSize screen)
    : m_window(screen),
      m_picture1Item1(QStringLiteral("Picture1(1)"), 45, 4830, 180, 270, 10, metrics),
      m_picture1Item0(QStringLiteral("Picture1(0)"), 480, 4830, 180, 270, 9, metrics),
      PictDonc(QStringLiteral("PictDonc"), 1065, 4455, 6015, 1440, 7, metrics),
      PictLogo(QStringLiteral("PictLogo"), 7125, 4920, 1140, 945, 6, metrics),
      CommandFin(QStringLiteral("CommandFin"), QStringLiteral("r"), 7995, 15, 270, 285, 5),
      CommandAgrandir(QStringLiteral("CommandAgrandir"), QStringLiteral("1"), 7710, 30, 270, 285,
                      4),
      CommandRéduire(QStringLiteral("CommandRéduire"), QStringLiteral("0"), 7410, 30, 270, 285, 3),
      PictHypo(QStringLiteral("PictHypo"), 1080, 45, 6285, 1050, 1, metrics),
      Figure(QStringLiteral("Figure"), 3285, 1425, 2340, 2340, 0),
      //: The caption of the label beside the observation pane at start-up, until the first
      //: step renames it "Question" or "Réponse".
      Label2(QStringLiteral("Label2"), tr("Observations"), 135, 4560, 735, 210, 8, metrics),
      //: The caption of the label beside the construction pane.
      Label1(QStringLiteral("Label1"), tr("Construction"), 105, 195, 645, 195, 2, metrics),
      LabelNuméro(QStringLiteral("LabelNuméro"), QString(), 135, 4770, 735, 210, 11, metrics)
{
    m_window.setResizeHandler([this] { Form_Resize(); });

    for (int i : {1, 0}) {
        PictureBox& step = Picture1(i);
        step.setBackColor(kSystemWindowColour);
    }
    m_picture1Item1.setVisible(false);

    styleTextPane(PictDonc);
    PictLogo.setBackColor(kCream);
    PictLogo.setForeColor(kLogoInk);
    PictLogo.setBorderStyle(1);
    //: The close button's tooltip; the spaces around it are the exercise's own.
    styleWindowButton(CommandFin, tr(" Quitter "));
    //: The maximize button's tooltip at start-up, without spaces; once the mouse has moved over
    //: the window it becomes " Agrandir ", with them.
    styleWindowButton(CommandAgrandir, tr("Agrandir"));
    //: The minimize button's tooltip; the spaces around it are the exercise's own.
    styleWindowButton(CommandRéduire, tr(" Réduire "));
    styleTextPane(PictHypo);
    //: The figure's tooltip, addressed to the pupil.
    Figure.setToolTipText(tr("Clique sur la figure pour l'activer"));
    styleLabel(Label2);
    styleLabel(Label1);
    styleLabel(LabelNuméro);
    LabelNuméro.setVisible(false);
}

template <typename Self, typename C> std::array<C*, Form1::kControlCount> Form1::controlsOf(Self& f)
{
    return {&f.m_picture1Item1, &f.m_picture1Item0, &f.PictDonc,       &f.PictLogo,
            &f.CommandFin,      &f.CommandAgrandir, &f.CommandRéduire, &f.PictHypo,
            &f.Figure,          &f.Label2,          &f.Label1,         &f.LabelNuméro};
}

std::array<Control*, Form1::kControlCount> Form1::controls()
{
    return controlsOf<Form1, Control>(*this);
}

std::array<const Control*, Form1::kControlCount> Form1::controls() const
{
    return controlsOf<const Form1, const Control>(*this);
}

void Form1::Form_Load()
{
    m_window.setTop(0);
    m_window.setLeft(0);
    Etape = -1;
    sizeToTheScreen();
    m_window.Show();
    m_window.Refresh();
}

void Form1::sizeToTheScreen()
{
    ChargementFini = 0;
    // The first layout pass must see both final dimensions: the height is set while the
    // layout is still held back, the width only once it may run.
    m_window.setHeight(sng(m_window.Screen().Height - kBottomMargin));
    ChargementFini = 1;
    m_window.setWidth(m_window.Screen().Width);
}

void Form1::EcritConsigne(const QString& hypo)
{
    drawMarkup(PictHypo, hypo, MarkupPane::Construction, false);
}

void Form1::EcritRésumé(const QString& conclusion, const std::int16_t& Reprise)
{
    drawMarkup(PictDonc, conclusion, MarkupPane::Observation, Reprise != 0);
}

void Form1::AfficheTexte(const std::int16_t& /*Nb*/)
{
    const auto& texts = observationTexts();
    const std::int16_t clear = 0;
    const std::int16_t goOn = -1;
    EcritRésumé(texts[0], clear);
    EcritRésumé(texts[1], goOn);
    EcritRésumé(texts[2], goOn);
}
