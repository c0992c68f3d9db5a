// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Figure.h"
#include "figure/ParseError.h"

#include <QStringView>

#include <variant>

using ReadResult = std::variant<Figure, ParseError>;

// Reads a figure description: lines separated by CR LF (a lone LF is taken too), the last
// one with or without a line end. Any text gives either a figure whose definitions all name
// earlier points, or the first error found; it never throws and reads each line once.
ReadResult readFigure(QStringView text);
