// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of the figure that the view owns, shared by the files that implement the view.

#include "figure/FigureGeometry.h"
#include "figure/FreePointDrag.h"
#include "figure/TouchDrag.h"
#include "figure/qt/FigurePainter.h"
#include "figure/qt/FigureView.h"

#include <vector>

struct FigureView::Model {
    explicit Model(Figure read) : figure(std::move(read)), geometry(figure), painter(figure) {}

    Figure figure;
    FigureGeometry geometry;
    FigurePainter painter;
    FreePointDrag drag;
    TouchDrag touch;
    std::vector<TouchDrag::Finger> fingers; // reused from one touch event to the next
    int selected = -1;
};
