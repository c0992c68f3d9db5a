// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/PaintBands.h"

#include <QPaintEngine>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace
{

bool whole(qreal v)
{
    return std::isfinite(v) && v == std::floor(v);
}

} // namespace

PaintBands::PaintBands(BandPool& pool, Split split, int leastPixels, int mostParts)
    : m_pool(pool), m_split(split), m_leastPixels(std::max(leastPixels, 1)),
      m_most(mostParts > 0 ? std::min(mostParts, pool.threads()) : pool.threads())
{
    m_bands.resize(size_t(m_most) * kBandsPerThread);
    for (Band& band : m_bands)
        band.painter = std::make_unique<QPainter>();
    m_edges.reserve(m_bands.size() + 1);
    m_edgesMade.reserve(m_bands.size() + 1);
}

PaintBands::~PaintBands() = default;

bool PaintBands::onWholeDevicePixels(const QPainter& painter)
{
    if (!painter.isActive())
        return false;
    const QTransform& device = painter.deviceTransform();
    return device.type() <= QTransform::TxScale && device.m11() == device.m22() &&
           whole(device.dx()) && whole(device.dy());
}

QImage* PaintBands::imageOf(QPainter& painter)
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

namespace
{

// The image a painter paints into, or null; and what of it the painter may paint.
QImage* targetOf(QPainter& painter, QRect& allowed, bool& clipped)
{
    if (painter.hasClipping())
        return nullptr;
    QImage* image = PaintBands::imageOf(painter);
    if (!image || image->depth() != 32)
        return nullptr;
    allowed = image->rect();
    const QRegion clip = painter.paintEngine()->systemClip();
    clipped = !clip.isEmpty();
    if (clipped) {
        if (clip.rectCount() != 1)
            return nullptr;
        allowed &= clip.boundingRect();
    }
    return image;
}

// RGB32 and premultiplied ARGB32: Qt paints both with the same functions and stores an opaque
// pixel the same in each. X11's backing store is premultiplied where a pixmap is RGB32; an
// opaque picture drawn over it as RGB32 is what the pixmap would have held.
bool holdsOpaquePixelsAs(QImage::Format target, QImage::Format format)
{
    const auto opaque32 = [](QImage::Format f) {
        return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
    };
    return target == format || (opaque32(target) && opaque32(format));
}

// An image over `painter`'s image where it would paint `size` from `offset`, made again only
// when that changes; null unless all of it lies on whole device pixels within `bounds` of the
// image: what the painter may paint itself, or, for a widget beside it, the whole image.
enum class Bounds { Painted, Image };
QImage* keptOver(QPainter& painter, QPoint offset, QSize size, QImage::Format format, QImage& kept,
                 Bounds bounds)
{
    QRect allowed;
    bool clipped = false;
    QImage* image = targetOf(painter, allowed, clipped);
    if (!image || !holdsOpaquePixelsAs(image->format(), format) ||
        !PaintBands::onWholeDevicePixels(painter))
        return nullptr;
    const qreal dpr = painter.deviceTransform().m11();
    const QPointF origin = painter.deviceTransform().map(QPointF(offset));
    if (!whole(origin.x()) || !whole(origin.y()))
        return nullptr;
    const QRect own(QPoint(int(origin.x()), int(origin.y())), size * dpr);
    if (own.isEmpty() || !(bounds == Bounds::Painted ? allowed : image->rect()).contains(own))
        return nullptr;
    const uchar* bits =
        image->constBits() + qsizetype(own.top()) * image->bytesPerLine() + own.left() * 4;
    if (kept.constBits() != bits || kept.size() != own.size() ||
        kept.bytesPerLine() != image->bytesPerLine() || kept.format() != format ||
        kept.devicePixelRatio() != dpr) {
        kept = QImage(const_cast<uchar*>(bits), own.width(), own.height(), image->bytesPerLine(),
                      format);
        kept.setDevicePixelRatio(dpr);
    }
    return &kept;
}

} // namespace

QImage* PaintBands::inPlace(QPainter& painter, QSize size, QImage::Format format, QImage& kept)
{
    return keptOver(painter, QPoint(), size, format, kept, Bounds::Painted);
}

QImage* PaintBands::inPlaceAt(QPainter& painter, QPoint offset, QSize size, QImage::Format format,
                              QImage& kept)
{
    return keptOver(painter, offset, size, format, kept, Bounds::Image);
}

bool PaintBands::prepare(QPainter& painter, const QRect& area, std::span<const qreal> cuts,
                         int most)
{
    m_count = 1;
    QRect allowed;
    bool clipped = false;
    QImage* image = m_pool.threads() < 2 ? nullptr : targetOf(painter, allowed, clipped);
    // Only the pixel ratio and a move by whole device pixels: what a band adds to it is then
    // exact, and each band rounds its edges as the whole picture would.
    if (!image || !onWholeDevicePixels(painter))
        return false;
    const QTransform& device = painter.deviceTransform();
    // What the painter may paint, whole: where nothing else clips, it is also what clips
    // every band, and the rows are those of the area.
    const QRect rows = allowed & device.mapRect(QRectF(area)).toAlignedRect();
    const qsizetype pixels = qsizetype(rows.width()) * rows.height();
    // Rows outside the area are the painter's too, where it has no clip: the first band
    // starts at the top of what it may paint, the last ends at its bottom.
    m_edges.clear();
    m_edges.push_back(allowed.top());
    if (m_split == Split::Whole) {
        for (int i = 1; i < m_most; ++i)
            m_edges.push_back(allowed.top());
    } else if (!cuts.empty()) {
        for (qreal cut : cuts) {
            const int row = int(std::floor(device.m22() * cut + device.dy()));
            if (int(m_edges.size()) < most && row > m_edges.back() && row < rows.bottom())
                m_edges.push_back(row);
        }
    } else {
        const int count = int(std::min(
            {qsizetype(most), qsizetype(rows.height() / kLeastRows), pixels / m_leastPixels}));
        for (int i = 1; i < count; ++i)
            m_edges.push_back(rows.top() + rows.height() * i / count);
    }
    m_edges.push_back(allowed.bottom() + 1);
    const int count = int(m_edges.size()) - 1;
    if (count < 2)
        return false;

    // The image's own memory, which a QImage made over it shares rather than copies.
    const uchar* bits = image->constBits();
    if (bits != m_bits || image->bytesPerLine() != m_bytesPerLine || image->format() != m_format ||
        allowed != m_deviceArea || device != m_transform || m_edges != m_edgesMade) {
        m_bits = bits;
        m_bytesPerLine = image->bytesPerLine();
        m_format = image->format();
        m_deviceArea = allowed;
        m_transform = device;
        m_edgesMade = m_edges;
        // Never bits(): a detach would give the bands a copy, not what the painter paints.
        auto* data = const_cast<uchar*>(bits);
        for (int i = 0; i < count; ++i) {
            Band& band = m_bands[size_t(i)];
            if (m_split == Split::Whole) {
                // The whole image, in the painter's own coordinates and with its clip: every
                // stroke is then computed exactly as that painter would, to the last bit.
                band.image =
                    QImage(data, image->width(), image->height(), m_bytesPerLine, m_format);
                band.transform = device;
                band.clip = clipped ? allowed : QRect();
                continue;
            }
            const QRect part(allowed.left(), m_edges[size_t(i)], allowed.width(),
                             m_edges[size_t(i) + 1] - m_edges[size_t(i)]);
            band.image =
                QImage(data + qsizetype(part.top()) * m_bytesPerLine + qsizetype(part.left()) * 4,
                       part.width(), part.height(), m_bytesPerLine, m_format);
            band.transform = QTransform(device.m11(), 0, 0, device.m22(), device.dx() - part.left(),
                                        device.dy() - part.top());
            band.clip = QRect();
        }
    }
    m_count = count;
    return true;
}

QPainter& PaintBands::begin(int band, QPainter::RenderHints hints)
{
    Band& b = m_bands[size_t(band)];
    QPainter& painter = *b.painter;
    painter.begin(&b.image);
    painter.setRenderHints(hints);
    if (!b.clip.isNull())
        painter.setClipRect(b.clip); // in device pixels, before the transform
    painter.setTransform(b.transform);
    return painter;
}
