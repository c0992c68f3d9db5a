// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure/Construction.h"
#include "figure/DrawingStyle.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The frame every coordinate refers to: the framed area's left, right and top edges.
struct Frame {
    QString name;
    double xmin = 0;
    double xmax = 0;
    double ymax = 0;
    DrawingStyle style;

    double width() const { return xmax - xmin; }
};

struct FigureObject {
    QString name;
    int line = 0; // line of its definition, counted from 1
    Construction construction;
    QPointF start; // free points: the coordinates read; unused otherwise
    DrawingStyle style;

    bool isPoint() const { return construction.makesPoint(); }
    bool isFree() const { return construction.kind == ConstructionKind::FreePoint; }
};

struct MemorisedPoint {
    int object = -1;
    QPointF position;
    friend bool operator==(const MemorisedPoint&, const MemorisedPoint&) = default;
};

// A command bound to a key that puts listed objects back where it memorised them.
struct MemorisedPosition {
    QString command; // "Cm0"
    QChar key;       // 'R'
    int line = 0;
    bool restoresFrame = false;
    std::array<double, 3> frameParameters{};
    QList<MemorisedPoint> points;
};

// A figure as its description states it; the computed positions live in FigureGeometry.
struct Figure {
    int formatVersion = 0;
    Frame frame;
    QList<FigureObject> objects;
    std::optional<MemorisedPosition> memorisedPosition;
    bool framingLocked = false;
    QStringList lockedOptions;
    QString comment;

    // Index of the object of that name, or -1.
    int indexOf(QStringView name) const
    {
        for (int i = 0; i < objects.size(); ++i) {
            if (objects[i].name == name)
                return i;
        }
        return -1;
    }
};
