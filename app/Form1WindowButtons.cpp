// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three window buttons that stand in for the frame's own, and the pull back onto the screen.

#include "app/Form1.h"

void Form1::CommandFin_Click()
{
    m_window.endProgram();
}

void Form1::CommandAgrandir_Click()
{
    const int s = m_window.WindowState();
    m_window.setWindowState(s == kNormal ? kMaximized : kNormal);
    CommandAgrandir.setCaption(s == kNormal ? QStringLiteral("2") : QStringLiteral("1"));
    PictLogo.SetFocus();
}

void Form1::CommandRéduire_Click()
{
    m_window.setWindowState(kMinimized);
    PictLogo.SetFocus();
}

void Form1::Form_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                           float /*Y*/)
{
    if (m_window.WindowState() == kNormal)
        keepOnScreen();
    showTheWindowState();
}

void Form1::showTheWindowState()
{
    if (m_window.WindowState() != kNormal) {
        //: The maximize button's tooltip while the window is maximized: it restores it.
        CommandAgrandir.setToolTipText(tr(" Restaurer "));
        CommandAgrandir.setCaption(QStringLiteral("2"));
        return;
    }
    //: The maximize button's tooltip once the mouse has moved over the window, with spaces
    //: (at start-up it is "Agrandir", without them).
    CommandAgrandir.setToolTipText(tr(" Agrandir "));
    CommandAgrandir.setCaption(QStringLiteral("1"));
}
