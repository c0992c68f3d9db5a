// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/qt/FigurePainter.h"

#include <QPointF>

class QPainter;

// What a pupil working the figure from the keyboard sees over the drawing around the point
// selected: a halo that leaves its mark and name in view. (The focus frame along the view's edge
// is the panes' own, render/qt/FocusMark.h.)
void paintSelectionHalo(QPainter& painter, QPointF centre, const FigurePainter::Metrics& metrics);
