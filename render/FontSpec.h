// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A font as the window definition names it: a face name ("Comic Sans MS", "Arial", "Webdings",
// or empty for the toolkit's default) and a size in points. Which face really draws it is decided
// in one place, by the Qt layer (render/qt/FaceLibrary).
struct FontSpec {
    QString face;
    float size = 8.25f;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The toolkit offers no size below this one; smaller requests are raised to it.
inline constexpr float kSmallestFontSize = 0.75f;
