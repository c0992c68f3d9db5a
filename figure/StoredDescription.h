// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The figure of the exercise is compiled into the program from figure/tiling.fig.
inline constexpr QStringView storedFigureResource = u":/figure/tiling.fig";

// The stored description as text; empty if the resource is missing from the build.
QString storedFigureDescription();
