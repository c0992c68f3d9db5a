// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Every position and size is in twips: 1/1440 inch, 15 to a device-independent pixel at 96 dpi.
inline constexpr float kTwipsPerPixel = 15.0f;

constexpr double twipsToPixels(double twips)
{
    return twips / kTwipsPerPixel;
}
constexpr float pixelsToTwips(double pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

// Whole device-independent pixels, as a widget's geometry needs them.
inline int twipsToWholePixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
