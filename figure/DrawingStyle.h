// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

// A colour as the description writes it; kept free of QtGui so the reader stays pure logic.
struct Rgb {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class NameVertical { Unset, Above, Below };
enum class NameHorizontal { Unset, Left, Right };

// The drawing attributes of one object. A default-constructed style is the default style
// of an object that has no attributes line.
struct DrawingStyle {
    std::optional<Rgb> colour; // unset: the view's default colour
    bool filled = false;       // "rempli avec la couleur du bord"
    bool hidden = false;       // "non dessiné"
    bool thickMark = false;    // "marque épaisse"
    NameVertical nameVertical = NameVertical::Unset;
    NameHorizontal nameHorizontal = NameHorizontal::Unset;

    bool placesName() const
    {
        return nameVertical != NameVertical::Unset || nameHorizontal != NameHorizontal::Unset;
    }
    friend bool operator==(const DrawingStyle&, const DrawingStyle&) = default;
};
