// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/FigureViewFactory.h"

#include "figure/qt/FigureView.h"

QWidget* createFigureView(QWidget* parent)
{
    return new FigureView(FigureViewSettings{}, parent);
}
