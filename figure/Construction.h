// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// How an object is computed from the objects it names. The parents are indices into
// Figure::objects, in the order the definition names them.
enum class ConstructionKind {
    FreePoint,           // "point libre": no parents, the pupil moves it
    TranslationByVector, // "image de P par la translation de vecteur vec(Q,R)": P, Q, R
    TranslationTaking,   // "image de P par la translation transformant Q en R": P, Q, R
    Midpoint,            // "milieu du segment [PQ]": P, Q
    HalfTurn,            // "image de P par la symétrie de centre Q": P, Q
    Polygon,             // "polygone ABCD": the vertices in order
};

struct Construction {
    ConstructionKind kind = ConstructionKind::FreePoint;
    QList<int> parents;

    bool makesPoint() const { return kind != ConstructionKind::Polygon; }
    friend bool operator==(const Construction&, const Construction&) = default;
};
