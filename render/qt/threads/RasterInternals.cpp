// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/threads/RasterInternals.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cstring>
#include <utility>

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

// What the figure paints in bands of rows, in small: its back colour and antialiased fills.
void paintFills(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, 96, 96), QColor(255, 251, 240));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 255));
    painter.drawPolygon(QPolygonF({QPointF(3.3, 5.1), QPointF(90.7, 20.2), QPointF(40.4, 91.9)}));
    painter.setBrush(QColor(255, 0, 0, 128));
    painter.drawEllipse(QPointF(60.25, 40.5), 20.3, 25.1);
}

// What the widget's own painter paints over the bands once they are done: a wide antialiased
// side, which Qt's quick path would cut at a band's edge.
void paintOver(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(QPointF(2.2, 80.6), QPointF(93.1, 11.4));
}

// An image as the backing store is to a widget: the engine's system clip keeps the painter to
// the widget's rectangle (none if null).
QImage target(QImage::Format format, const QRect& widget)
{
    QImage image(96, 96, format);
    image.fill(Qt::black);
    if (!widget.isNull())
        image.paintEngine()->setSystemClip(QRegion(widget));
    return image;
}

// The picture one pass paints, through the system clip; null where the engine does not paint
// the image itself or does not tell that clip.
QImage onePass(QImage::Format format, const QRect& widget)
{
    QImage whole = target(format, widget);
    QPainter painter(&whole);
    if (rasterImageOf(painter) != &whole ||
        painter.paintEngine()->systemClip() != (widget.isNull() ? QRegion() : QRegion(widget)))
        return {};
    paintFills(painter);
    paintOver(painter);
    painter.end();
    return whole;
}

// What PaintBands does, while the widget's painter is active over the image: each band an
// image over its own rows of that memory, from the system clip's left edge, moved by whole
// device pixels; then that painter goes on over them. Together they paint what one pass
// paints, and nothing beyond the widget, through the memory constBits() gives, which they
// leave undetached: the widget's painter keeps no pixel of its own while the bands paint.
bool bandsPaintOnePass(const QImage& reference, const QRect& widget)
{
    QImage banded = target(reference.format(), widget);
    const uchar* before = banded.constBits();
    QPainter widgetPainter(&banded);
    const QRect allowed = widget.isNull() ? banded.rect() : widget & banded.rect();
    const qsizetype line = banded.bytesPerLine();
    const int cut = allowed.top() + 29;
    for (const auto& [top, bottom] :
         {std::pair(allowed.top(), cut), std::pair(cut, allowed.bottom() + 1)}) {
        QImage band(memoryOf(banded) + qsizetype(top) * line + qsizetype(allowed.left()) * 4,
                    allowed.width(), bottom - top, line, banded.format());
        QPainter painter(&band);
        painter.translate(-allowed.left(), -top);
        paintFills(painter);
    }
    paintOver(widgetPainter);
    widgetPainter.end();
    return banded.constBits() == before && banded == reference;
}

bool tried()
{
    // The formats bands are painted in (bandsTriedIn()), as a whole image and as a widget.
    QImage opaque[2];
    int i = 0;
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QRect& widget : {QRect(), QRect(7, 11, 71, 62)}) {
            const QImage whole = onePass(format, widget);
            if (whole.isNull() || !bandsPaintOnePass(whole, widget))
                return false;
            if (widget.isNull())
                opaque[i++] = whole;
        }
    }
    // An opaque picture holds the same pixels in either format (holdsOpaquePixelsAs()).
    return std::memcmp(opaque[0].constBits(), opaque[1].constBits(),
                       size_t(opaque[0].sizeInBytes())) == 0;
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

bool paintedRect(QPainter& painter, QRect& allowed)
{
    const QImage* image = imageOf(painter);
    if (!image || painter.hasClipping())
        return false;
    allowed = image->rect();
    const QRegion clip = painter.paintEngine()->systemClip();
    if (!clip.isEmpty()) {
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

// Qt 6.8 reads only whether it is set, once (qthreadpool.cpp, QThreadPoolPrivate::qtGuiInstance).
void keepQtPoolOut()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
}

} // namespace rasterinternals
