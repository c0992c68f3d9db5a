// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/FigureInWords.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <cmath>

namespace
{

// The translation context of what a screen reader reads of the figure.
struct FigureInWords {
    Q_DECLARE_TR_FUNCTIONS(FigureInWords)
};

} // namespace

QString frenchDecimal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    QString digits = QString::number(std::abs(value), 'f', 2);
    const bool negative = value < 0 && digits != u"0.00";
    //: The decimal separator of the coordinates a screen reader reads out.
    digits.replace(u'.', FigureInWords::tr(","));
    return negative ? QChar(0x2212) + digits : digits;
}

namespace
{

bool isRed(const DrawingStyle& style)
{
    return style.colour && *style.colour == Rgb{255, 0, 0};
}

// The corners' names when every corner is a point shown with its name; empty otherwise.
QString namedCorners(const Figure& figure, const FigureObject& polygon)
{
    QString corners;
    for (int v : polygon.construction.parents) {
        const FigureObject& corner = figure.objects[v];
        if (corner.style.hidden || corner.name.isEmpty())
            return {};
        corners += corner.name;
    }
    return corners;
}

} // namespace

QString describeSelection(const Figure& figure, const FigureGeometry& geometry, int selected)
{
    if (selected < 0 || selected >= figure.objects.size())
        return {};
    const QPointF p = geometry.position(selected);
    //: The point selected and where it is: its name, then its two coordinates ("F : x = −5,42 ;
    //: y = 1,33").
    return FigureInWords::tr("%1 : x = %2 ; y = %3")
        .arg(figure.objects[selected].name, frenchDecimal(p.x()), frenchDecimal(p.y()));
}

QString describeFigure(const Figure& figure, const FigureGeometry& geometry, int selected)
{
    QStringList sentences;
    if (const QString point = describeSelection(figure, geometry, selected); !point.isEmpty())
        sentences << point;

    QStringList shapes;
    QSet<QString> said;
    int tiles = 0;
    for (const FigureObject& object : figure.objects) {
        if (object.isPoint() || object.style.hidden)
            continue;
        tiles += object.style.filled;
        const QString corners = namedCorners(figure, object);
        if (corners.isEmpty() || said.contains(corners))
            continue;
        said.insert(corners);
        QString shape;
        if (corners.size() == 4)
            //: A shape of the figure, by its corners' names ("quadrilatère ABCD"), in a list
            //: that begins a sentence (its first letter is made a capital).
            shape = FigureInWords::tr("quadrilatère %1").arg(corners);
        else if (corners.size() == 3)
            //: The same for a shape of three corners.
            shape = FigureInWords::tr("triangle %1").arg(corners);
        else
            //: The same for a shape of more corners.
            shape = FigureInWords::tr("polygone %1").arg(corners);
        if (isRed(object.style))
            //: A shape drawn in red ("quadrilatère EFGH en rouge").
            shape = FigureInWords::tr("%1 en rouge").arg(shape);
        shapes << shape;
    }
    //: How many coloured tiles the figure has, at the end of the list of shapes.
    if (tiles > 0)
        shapes << FigureInWords::tr("%1 pavés colorés").arg(tiles);
    //: Between the shapes of the list.
    if (!shapes.isEmpty())
        sentences << shapes.join(FigureInWords::tr(", "));

    QStringList letters;
    for (const FigureObject& object : figure.objects) {
        if (object.isFree() && !object.style.hidden && object.name.size() == 1)
            letters << object.name;
    }
    QStringList keys;
    //: The keys of the figure: the letters of the points that can be moved ("E, F, G, H, A"),
    //: then what they and the arrow keys do.
    if (!letters.isEmpty())
        keys << FigureInWords::tr("%1 : choisir un point ; flèches : le déplacer")
                    .arg(letters.join(FigureInWords::tr(", ")));
    //: The key that puts the figure back as it was at the start ("R").
    if (figure.memorisedPosition)
        keys << FigureInWords::tr("%1 : figure de départ").arg(figure.memorisedPosition->key);
    if (!keys.isEmpty()) {
        //: Between the keys of the sentence of the keys, each with what it does.
        const QString between = FigureInWords::tr(" ; ");
        //: The sentence of the keys.
        sentences << FigureInWords::tr("Touches %1").arg(keys.join(between));
    }

    if (sentences.isEmpty())
        return {};
    for (QString& sentence : sentences)
        sentence[0] = sentence[0].toUpper();
    //: Between the sentences of the figure's description.
    const QString between = FigureInWords::tr(". ");
    //: The end of the figure's description.
    return sentences.join(between) + FigureInWords::tr(".");
}
