// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/DisplayList.h"
#include "render/PictureBox.h"
#include "render/TextMetrics.h"

#include <QStringList>

namespace fixture
{

using namespace Qt::StringLiterals;

// Every character 10 twips wide per point and every line 20 twips high per point: at 10 pt a
// character is 100 twips and a line 200, so that where a line breaks is plain arithmetic.
class EvenMetrics final : public TextMetrics
{
public:
    float lineWidth(const FontSpec& font, QStringView line) override
    {
        qsizetype glyphs = 0;
        for (QChar c : line) {
            if (c != u'\r' && c != u'\n')
                ++glyphs;
        }
        return static_cast<float>(glyphs * 10.0 * font.size);
    }
    float lineHeight(const FontSpec& font) override { return static_cast<float>(20.0 * font.size); }
};

// Enough digits to tell any two floats apart, so that comparing texts compares values exactly.
inline QString number(float v)
{
    return QString::number(v, 'g', 9);
}

inline QString point(float x, float y)
{
    return number(x) + u',' + number(y);
}

inline QString colourName(Colour c)
{
    return u"rgb(%1,%2,%3)"_s.arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
}

inline QString clearOp(Colour back, float width, float height)
{
    return u"clear %1 %2x%3"_s.arg(colourName(back), number(width), number(height));
}

inline QString textOp(const QString& text, float x, float top, const FontSpec& font, Colour c)
{
    return u"text \"%1\" at %2 in %3 %4pt %5"_s.arg(text, point(x, top), font.face,
                                                    number(font.size), colourName(c));
}

inline QString lineOp(float x1, float y1, float x2, float y2, Colour c, int widthPx = 1)
{
    return u"line %1 to %2 %3 %4px"_s.arg(point(x1, y1), point(x2, y2), colourName(c)).arg(widthPx);
}

inline QString arcOp(float cx, float cy, float radius, float start, float end, Colour c)
{
    return u"arc at %1 radius %2 from %3 to %4 %5"_s.arg(point(cx, cy), number(radius),
                                                         number(start), number(end), colourName(c));
}

inline QString describe(const DrawOp& op)
{
    switch (op.kind) {
    case DrawOp::Kind::Clear:
        return clearOp(op.colour, op.x2, op.y2);
    case DrawOp::Kind::Text:
        return textOp(op.text, op.x1, op.y1, op.font, op.colour);
    case DrawOp::Kind::Line:
        return lineOp(op.x1, op.y1, op.x2, op.y2, op.colour, op.widthPx);
    case DrawOp::Kind::Arc:
        return arcOp(op.x1, op.y1, op.radius, op.start, op.end, op.colour);
    }
    return {};
}

// The pane's image as one line per operation, in the order drawn.
inline QStringList transcript(const DisplayList& image, bool withClear = true)
{
    QStringList ops;
    for (const DrawOp& op : image.ops()) {
        if (withClear || op.kind != DrawOp::Kind::Clear)
            ops.append(describe(op));
    }
    return ops;
}

inline QString cursor(const PictureBox& pane)
{
    return point(pane.CurrentX(), pane.CurrentY());
}

} // namespace fixture
