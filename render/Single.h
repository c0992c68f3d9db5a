// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Positions and sizes are single-precision reals: a computed sum or product is rounded to single
// precision before it is compared or assigned.
constexpr float sng(double v)
{
    return static_cast<float>(v);
}
