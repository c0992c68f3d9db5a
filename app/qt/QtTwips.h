// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Window.h"
#include "render/Twips.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>

// Qt's pixels in the window model's twips.

inline FrameMargins toTwips(const QMargins& m)
{
    // The values go in as left, top, right, bottom, the order of QMargins' own constructor.
    return {pixelsToTwips(m.left()), pixelsToTwips(m.top()), pixelsToTwips(m.right()),
            pixelsToTwips(m.bottom())};
}

inline TwipRect toTwips(const QRect& r)
{
    // Width and height are converted themselves, not worked out from the far edges: QRect::right()
    // is x + width - 1, a pixel short.
    return {pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
            pixelsToTwips(r.height())};
}

inline ScreenSize primaryScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024 by 768 pixels stand in, so there is still a size to convert.
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return {pixelsToTwips(g.width()), pixelsToTwips(g.height())};
}
