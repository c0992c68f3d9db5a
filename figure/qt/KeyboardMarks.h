// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/qt/FigurePainter.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

// What a pupil working the figure from the keyboard sees over the drawing: a halo around the
// point selected, which leaves its mark and name in view, and a thin dotted frame along the
// view's edge while the keyboard has the view. Both leave the figure under them in view.
void paintSelectionHalo(QPainter& painter, QPointF centre, const FigurePainter::Metrics& metrics);
void paintFocusFrame(QPainter& painter, QSizeF viewSize);
