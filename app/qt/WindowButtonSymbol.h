// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QColor;
class QPainter;
class QRectF;

// The window symbols the buttons' one-letter captions stand for.
enum class WindowSymbol { Close, Maximize, Restore, Minimize, None };

// "r" close, "1" maximize, "2" restore, "0" minimize; anything else has no symbol.
WindowSymbol symbolForCaption(const QString& caption);

// Draws the symbol as strokes, scaled to the button's area, so it stays sharp at any size.
// `back` fills the front window of the restore symbol so the one behind it is hidden.
void paintWindowButtonSymbol(QPainter& painter, WindowSymbol symbol, const QRectF& area,
                             const QColor& ink, const QColor& back);
