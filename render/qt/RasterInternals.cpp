// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/RasterInternals.h"

#include "render/qt/FaceLibrary.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>

namespace rasterinternals
{

namespace
{

bool g_failed = false;

QImage* rasterImageOf(QPainter& painter)
{
    if (!painter.isActive())
        return nullptr;
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    return image->isNull() ? nullptr : image;
}

// What the figure paints in bands of rows, in small: its back colour and antialiased fills
// (its lines are never cut by a band's edge, which would move their antialiased pixels).
void paintSample(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, 96, 96), QColor(255, 251, 240));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 255));
    painter.drawPolygon(QPolygonF({QPointF(3.3, 5.1), QPointF(90.7, 20.2), QPointF(40.4, 91.9)}));
    painter.setBrush(QColor(255, 0, 0, 128));
    painter.drawEllipse(QPointF(60.25, 40.5), 20.3, 25.1);
}

// The picture one pass paints.
QImage onePass(QImage::Format format)
{
    QImage whole(96, 96, format);
    QPainter painter(&whole);
    if (rasterImageOf(painter) != &whole)
        return {};
    paintSample(painter);
    return whole;
}

// A band of rows is an image over the whole one's memory, moved by whole device pixels, or a
// painter over all of that memory clipped to the band's rows: either paints what one pass
// paints there, through the memory constBits() gives, and leaves the image undetached.
bool bandsPaintOnePass(const QImage& whole, bool clipped)
{
    QImage banded(whole.size(), whole.format());
    banded.fill(Qt::black);
    const uchar* before = banded.constBits();
    for (int top : {0, 37}) {
        const int rows = top == 0 ? 37 : whole.height() - 37;
        QImage band = clipped ? QImage(memoryOf(banded), whole.width(), whole.height(),
                                       banded.bytesPerLine(), whole.format())
                              : QImage(memoryOf(banded) + qsizetype(top) * banded.bytesPerLine(),
                                       whole.width(), rows, banded.bytesPerLine(), whole.format());
        QPainter painter(&band);
        if (clipped)
            painter.setClipRect(QRect(0, top, whole.width(), rows));
        else
            painter.translate(0, -top);
        paintSample(painter);
    }
    return banded.constBits() == before && banded == whole;
}

bool tried()
{
    const QImage rgb = onePass(QImage::Format_RGB32);
    const QImage premultiplied = onePass(QImage::Format_ARGB32_Premultiplied);
    if (rgb.isNull() || premultiplied.isNull())
        return false;
    for (const QImage* whole : {&rgb, &premultiplied}) {
        if (!bandsPaintOnePass(*whole, false) || !bandsPaintOnePass(*whole, true))
            return false;
    }
    // An opaque picture holds the same pixels in either format.
    return std::memcmp(rgb.constBits(), premultiplied.constBits(), size_t(rgb.sizeInBytes())) == 0;
}

} // namespace

bool held()
{
    static const bool holds = tried();
    return holds && !g_failed;
}

void failForTesting()
{
    g_failed = true;
}

QImage* imageOf(QPainter& painter)
{
    return held() ? rasterImageOf(painter) : nullptr;
}

uchar* memoryOf(const QImage& image)
{
    return const_cast<uchar*>(image.constBits());
}

bool paintedRect(QPainter& painter, QRect& allowed, bool& clipped)
{
    const QImage* image = imageOf(painter);
    if (!image || painter.hasClipping())
        return false;
    allowed = image->rect();
    const QRegion clip = painter.paintEngine()->systemClip();
    clipped = !clip.isEmpty();
    if (clipped) {
        if (clip.rectCount() != 1)
            return false;
        allowed &= clip.boundingRect();
    }
    return true;
}

bool bandsTriedIn(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

bool holdsOpaquePixelsAs(QImage::Format target, QImage::Format format)
{
    return target == format || (bandsTriedIn(target) && bandsTriedIn(format));
}

void makeTextBlendingTable(FaceLibrary& faces)
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    faces.drawLine(painter, FontSpec{}, QPointF(), u"x", Qt::black);
}

} // namespace rasterinternals
