// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/RasterInternals.h"

#include "render/qt/FaceLibrary.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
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

int largestCachedGlyph()
{
    return qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")
               ? qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE")
               : 64;
}

// As Qt's raster engine decides: a glyph larger in device pixels than the largest it keeps
// images of is filled as a path.
bool outlinesAbove(const QTransform& m, int pixelSize)
{
    if (m.type() > QTransform::TxScale)
        return false;
    const qreal largest = largestCachedGlyph();
    return qreal(pixelSize) * pixelSize * std::abs(m.determinant()) > largest * largest;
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

// Where glyphsDrawnAsOutlines() says so, Qt fills a glyph as its path from a place rounded as
// glyphPosition() rounds it.
bool outlinesAsQtFillsThem()
{
    const int pixels = std::max(largestCachedGlyph(), 1) + 16;
    const QRawFont face = FaceLibrary::embeddedFace(QStringLiteral("Arial"), pixels);
    const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("G"));
    if (!face.isValid() || glyphs.size() != 1 || !outlinesAbove(QTransform(), pixels))
        return false;
    const QPointF at(10.3, pixels * 0.9 + 0.71);
    const QSize size(pixels + 32, pixels + 32);
    QImage byQt(size, QImage::Format_RGB32);
    byQt.fill(Qt::white);
    {
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(glyphs);
        run.setPositions({QPointF()});
        QPainter painter(&byQt);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(at, run);
    }
    QImage byPath(size, QImage::Format_RGB32);
    byPath.fill(Qt::white);
    {
        QPainterPath outline = face.pathForGlyph(glyphs[0]);
        outline.setFillRule(Qt::WindingFill);
        QPainter painter(&byPath);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(glyphPosition(at.x()), glyphPosition(at.y()));
        painter.fillPath(outline, QColor(Qt::black));
    }
    return byQt == byPath;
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
    return std::memcmp(rgb.constBits(), premultiplied.constBits(), size_t(rgb.sizeInBytes())) ==
               0 &&
           outlinesAsQtFillsThem();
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

bool holdsOpaquePixelsAs(QImage::Format target, QImage::Format format)
{
    const auto opaque32 = [](QImage::Format f) {
        return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
    };
    return target == format || (opaque32(target) && opaque32(format));
}

bool glyphsDrawnAsOutlines(const QTransform& toDevice, int pixelSize)
{
    return held() && outlinesAbove(toDevice, pixelSize);
}

void makeTextBlendingTable(FaceLibrary& faces)
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    faces.drawLine(painter, FontSpec{}, QPointF(), u"x", Qt::black);
}

qreal glyphPosition(qreal v)
{
    return int(v * 64) / 64.0;
}

// ---- Qt's own thread pool ----
// Qt 6.8 reads only whether it is set, once (qthreadpool.cpp, QThreadPoolPrivate::qtGuiInstance).
void keepQtPoolOut()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
}

} // namespace rasterinternals
