// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/Control.h"
#include "render/Twips.h"

#include <QRect>
#include <QWidget>

// Where a control stands in whole device-independent pixels. Edges are rounded, not sizes, so
// that controls that meet in twips meet on the screen too.
inline QRect pixelRect(const Control& c)
{
    const int x0 = twipsToWholePixels(c.Left());
    const int y0 = twipsToWholePixels(c.Top());
    const int x1 = twipsToWholePixels(static_cast<double>(c.Left()) + c.Width());
    const int y1 = twipsToWholePixels(static_cast<double>(c.Top()) + c.Height());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Puts a widget where its control says.
inline void followGeometry(QWidget& w, const Control& c)
{
    w.setGeometry(pixelRect(c));
}

// Shows or hides a widget as its control is, and gives it the control's tooltip, which
// assistive technology also reads as the widget's description.
inline void followAppearance(QWidget& w, const Control& c)
{
    w.setVisible(c.Visible());
    w.setToolTip(c.ToolTipText());
    w.setAccessibleDescription(c.ToolTipText());
}
