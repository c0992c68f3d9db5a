// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/threads/BandPool.h"

#include <QPainter>

#include <array>

// A backing store the window system has just made (at start, on a resize) is memory that no
// page of is mapped yet: each page faults on its first touch, and painting a 4K window on one
// thread spends 25 ms in those faults, a quarter of start-up. The pool's threads touch the pages
// first, each a share, so the kernel maps them side by side. A touch writes back the byte it
// reads: nothing else draws there while the pool runs, so the picture is unchanged.
class FirstTouch
{
public:
    // At most this many threads touch at once: more only contend in the kernel.
    static constexpr int kMostThreads = 6;

    // Images remembered as touched: a window system may paint into two or three buffers in
    // turn (Wayland's), each touched once.
    static constexpr int kRemembered = 4;

    // Touches every page of the image `painter` paints into, when it is none of the images
    // touched last (by its memory and size); false where nothing was touched.
    bool ahead(QPainter& painter, BandPool& pool);

private:
    struct Touched {
        const void* bits = nullptr;
        qsizetype bytes = 0;
    };
    std::array<Touched, kRemembered> m_touched{};
    int m_next = 0; // the one to forget for the next image
};
