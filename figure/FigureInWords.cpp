// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/FigureInWords.h"

#include <QSet>
#include <QStringList>

#include <cmath>

QString frenchDecimal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    QString digits = QString::number(std::abs(value), 'f', 2);
    const bool negative = value < 0 && digits != u"0.00";
    digits.replace(u'.', u',');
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
    return QStringLiteral("%1 : x = %2 ; y = %3")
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
        const QString kind = corners.size() == 4   ? QStringLiteral("quadrilatère ")
                             : corners.size() == 3 ? QStringLiteral("triangle ")
                                                   : QStringLiteral("polygone ");
        shapes << kind + corners + (isRed(object.style) ? QStringLiteral(" en rouge") : QString());
    }
    if (tiles > 0)
        shapes << QStringLiteral("%1 pavés colorés").arg(tiles);
    if (!shapes.isEmpty())
        sentences << shapes.join(QStringLiteral(", "));

    QStringList letters;
    for (const FigureObject& object : figure.objects) {
        if (object.isFree() && !object.style.hidden && object.name.size() == 1)
            letters << object.name;
    }
    QStringList keys;
    if (!letters.isEmpty())
        keys << letters.join(QStringLiteral(", ")) +
                    QStringLiteral(" : choisir un point ; flèches : le déplacer");
    if (figure.memorisedPosition)
        keys << QStringLiteral("%1 : figure de départ").arg(figure.memorisedPosition->key);
    if (!keys.isEmpty())
        sentences << QStringLiteral("Touches ") + keys.join(QStringLiteral(" ; "));

    for (QString& sentence : sentences)
        sentence[0] = sentence[0].toUpper();
    return sentences.isEmpty() ? QString() : sentences.join(QStringLiteral(". ")) + u'.';
}
