// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Takes the program's window off the screen once its event loop has ended, before the window
// is destroyed, in the order its window system needs. On Wayland, the window goes only once no
// frame it drew is still awaited from the compositor; elsewhere it is left to its destructor.
void tearDownWindow(QWidget& window);
