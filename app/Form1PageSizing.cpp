// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a web page. A page has no frame for the pupil to drag: the program alone sizes
// the window there, and a new page is met as start-up meets the screen, where a desktop's new
// screen only holds the window to its limits.

#include "app/Form1.h"

void Form1::takeThePageAsScreen()
{
    m_window.setNewScreenSizing([this] { sizeForThePage(); });
    // A page cannot be minimized: the button is not shown, and its place stays empty.
    CommandRéduire.setVisible(false);
}

// Form_Load's sizing without its showing: one pass for both dimensions, which applies the
// limits.
void Form1::sizeForThePage()
{
    m_window.setTop(0);
    m_window.setLeft(0);
    sizeToTheScreen();
}
