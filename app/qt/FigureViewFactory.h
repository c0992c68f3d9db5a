// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class BandPool;
class QWidget;

// Makes the figure view that the window places and sizes, painting on the pool's threads.
QWidget* createFigureView(QWidget* parent, BandPool* pool);
