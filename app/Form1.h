// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Window.h"
#include "render/CommandButton.h"
#include "render/Label.h"
#include "render/PictureBox.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>

class TextMetrics;

// The one window of the exercise: its controls as they are created, its two module variables,
// the methods that write its panes and its event handlers. It knows nothing of Qt's widgets:
// the controls are models that the widgets of MainWindow follow, and tests drive it directly.
class Form1
{
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    Form1(TextMetrics& metrics, ScreenSize screen);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Window& window() { return m_window; }
    const Window& window() const { return m_window; }
    PictureBox& Picture1(int index) { return index == 1 ? m_picture1Item1 : m_picture1Item0; }
    const PictureBox& Picture1(int index) const
    {
        return index == 1 ? m_picture1Item1 : m_picture1Item0;
    }

    // Every control in creation order, the step number (not one of the window's eleven) last.
    static constexpr std::size_t kControlCount = 12;
    std::array<Control*, kControlCount> controls();
    std::array<const Control*, kControlCount> controls() const;

    // Module variables.
    std::int16_t ChargementFini = 0;
    std::int16_t Etape = 0;

    // Methods.
    void EcritConsigne(const QString& hypo);
    void EcritRésumé(const QString& conclusion, const std::int16_t& Reprise);
    void AfficheTexte(const std::int16_t& Nb);

    // Event handlers.
    void Form_Load();
    void Form_Resize();
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void CommandFin_Click();
    void CommandAgrandir_Click();
    void CommandRéduire_Click();
    void Picture1_Click(std::int16_t Index);

    // In a web page, the page is the screen and nothing but the program sizes the window: a new
    // page (the browser's window resized, a tablet turned, full screen entered or left) sizes
    // a normal window as Form_Load does, then the limits apply (app/Form1PageSizing.cpp).
    void takeThePageAsScreen();
    // The maximize button's caption and tooltip for the window's state, as Form_MouseMove
    // sets them; the page calls it at each change of state, since a tablet sends no mouse move.
    void showTheWindowState();

    // How many layout passes have run, nested ones included.
    int layoutPasses() const { return m_layoutPasses; }

private:
    // Form_Load's sizing to the screen, once the window stands at its origin.
    void sizeToTheScreen();
    void sizeForThePage();

    Window m_window;
    PictureBox m_picture1Item1;
    PictureBox m_picture1Item0;

public:
    // The controls, in creation order.
    PictureBox PictDonc;
    PictureBox PictLogo;
    CommandButton CommandFin;
    CommandButton CommandAgrandir;
    CommandButton CommandRéduire;
    PictureBox PictHypo;
    Control Figure;
    Label Label2;
    Label Label1;
    // Not among the window's eleven: it shows the step number under Label2, once a step has
    // been taken.
    Label LabelNuméro;

private:
    // The one list behind both controls().
    template <typename Self, typename C>
    static std::array<C*, kControlCount> controlsOf(Self& form);
    // The four rules that pull a normal window back onto the screen.
    void keepOnScreen();
    void constrainWindow();
    void layOutLabels(float TaillePolice, float Echelle);
    void layOutStepNumber(float TaillePolice);
    // Fits the step number to its caption and centres it in the left margin.
    void fitStepNumber();

    int m_layoutPasses = 0;
};
