// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Makes the figure view that the window places and sizes.
QWidget* createFigureView(QWidget* parent);
