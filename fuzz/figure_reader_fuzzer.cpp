// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text given to the reader: it must answer with a figure whose definitions all name
// earlier points, or with an error on a line of the text, and whatever it accepts must then
// compute, map and drag without fault.

#include "figure/FigureGeometry.h"
#include "figure/FigureReader.h"
#include "figure/FreePointDrag.h"
#include "figure/NamePlacement.h"
#include "figure/ViewMapping.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace
{

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void exercise(const Figure& figure)
{
    for (int i = 0; i < figure.objects.size(); ++i) {
        const FigureObject& object = figure.objects[i];
        for (int parent : object.construction.parents)
            require(parent >= 0 && parent < i && figure.objects[parent].isPoint());
        if (object.construction.kind == ConstructionKind::Polygon)
            require(object.construction.parents.size() >= 3);
    }
    require(figure.frame.width() > 0);

    FigureGeometry geometry(figure);
    const NamePlacement placement(figure);
    const ViewMapping mapping(figure.frame, QSizeF(900, 600));
    for (int i = 0; i < geometry.size(); ++i) {
        if (figure.objects[i].isPoint()) {
            (void)placement.direction(i, geometry);
            (void)mapping.toView(geometry.position(i));
        }
    }
    const int caught = FreePointDrag::pointAt(figure, geometry, mapping, QPointF(450, 300), 1e9);
    if (caught >= 0) {
        FreePointDrag drag;
        drag.begin(caught, QPointF(450, 300), geometry, mapping);
        drag.moveTo(QPointF(-1e9, 1e9), QRectF(0, 0, 900, 600), mapping, geometry);
        require(figure.objects[caught].isFree());
    }
    if (figure.memorisedPosition)
        geometry.runMemorisedPosition(*figure.memorisedPosition);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReadResult result = readFigure(text);
    if (const auto* figure = std::get_if<Figure>(&result)) {
        exercise(*figure);
    } else {
        const ParseError& error = std::get<ParseError>(result);
        require(error.line >= 1 && error.line <= text.count(u'\n') + 1);
        require(!error.message.isEmpty());
    }
    return 0;
}
