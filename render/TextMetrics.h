// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/FontSpec.h"

#include <QStringView>

// Measures one line of text, in twips. Implemented over the program's own embedded faces so
// that every machine measures alike.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    // Advance width of a single line (no carriage return in it).
    virtual float lineWidth(const FontSpec& font, QStringView line) = 0;
    // Height of one line, line spacing included.
    virtual float lineHeight(const FontSpec& font) = 0;
};
