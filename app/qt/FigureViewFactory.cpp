// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/FigureViewFactory.h"

#include "figure/qt/FigureView.h"

// Builds a figure view with default settings as the parent's child and gives it the pool.
QWidget* createFigureView(QWidget* parent, BandPool* pool)
{
    auto* view = new FigureView(FigureViewSettings{}, parent);
    view->setBandPool(pool);
    return view;
}
