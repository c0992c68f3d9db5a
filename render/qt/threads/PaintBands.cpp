// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/qt/threads/PaintBands.h"

#include "render/qt/threads/RasterInternals.h"

#include <algorithm>
#include <cmath>

namespace
{

bool whole(qreal v)
{
    return std::isfinite(v) && v == std::floor(v);
}

// Whether `painter` paints onto its device's pixels by its pixel ratio and a move by whole
// device pixels only.
bool onWholeDevicePixels(const QPainter& painter)
{
    if (!painter.isActive())
        return false;
    const QTransform& device = painter.deviceTransform();
    return device.type() <= QTransform::TxScale && device.m11() == device.m22() &&
           whole(device.dx()) && whole(device.dy());
}

} // namespace

PaintBands::PaintBands(BandPool& pool) : m_pool(pool) {}

PaintBands::~PaintBands() = default;

QImage* PaintBands::inPlace(QPainter& painter, QSize size, QImage::Format format, QImage& kept)
{
    QRect allowed;
    if (!rasterinternals::paintedRect(painter, allowed) || !onWholeDevicePixels(painter))
        return nullptr;
    QImage* image = rasterinternals::imageOf(painter);
    if (!rasterinternals::holdsOpaquePixelsAs(image->format(), format) ||
        !rasterinternals::bandsTriedIn(image->format()))
        return nullptr;
    const qreal dpr = painter.deviceTransform().m11();
    const QPointF origin = painter.deviceTransform().map(QPointF());
    const QRect own(QPoint(int(origin.x()), int(origin.y())), size * dpr);
    if (own.isEmpty() || !allowed.contains(own))
        return nullptr;
    uchar* bits = rasterinternals::memoryOf(*image) + qsizetype(own.top()) * image->bytesPerLine() +
                  own.left() * 4;
    if (kept.constBits() != bits || kept.size() != own.size() ||
        kept.bytesPerLine() != image->bytesPerLine() || kept.format() != format ||
        kept.devicePixelRatio() != dpr) {
        kept = QImage(bits, own.width(), own.height(), image->bytesPerLine(), format);
        kept.setDevicePixelRatio(dpr);
    }
    return &kept;
}

int PaintBands::bandsThatPay(QSize devicePixels, int threads)
{
    const qsizetype pixels = qsizetype(devicePixels.width()) * devicePixels.height();
    return int(std::min({qsizetype(mostBands(threads)),
                         qsizetype(devicePixels.height() / kLeastRows), pixels / kLeastPixels}));
}

bool PaintBands::ready(QPainter& painter, const QRect& area)
{
    if (!painter.isActive())
        return false;
    const QSize pixels = painter.deviceTransform().mapRect(QRectF(area)).toAlignedRect().size();
    return ready(painter, area, bandsThatPay(pixels, m_pool.threads()));
}

bool PaintBands::ready(QPainter& painter, const QRect& area, int bands)
{
    m_count = 0;
    m_edges.clear();
    QRect allowed;
    // Only the pixel ratio, at least 1, and a move by whole device pixels: what a band adds to
    // it is then exact, and each band rounds its edges as the whole picture would.
    if (m_pool.threads() < 2 || bands < 2 || !rasterinternals::paintedRect(painter, allowed) ||
        !onWholeDevicePixels(painter) || painter.deviceTransform().m11() < 1)
        return false;
    QImage* image = rasterinternals::imageOf(painter);
    if (!rasterinternals::bandsTriedIn(image->format()))
        return false;
    const QTransform& device = painter.deviceTransform();
    // What the painter may paint, whole: where nothing else clips, it is also what clips
    // every band, and the rows are those of the area. Rows outside the area are the
    // painter's too: the first band starts at the top of what it may paint, the last ends at
    // its bottom.
    const QRect rows = allowed & device.mapRect(QRectF(area)).toAlignedRect();
    if (rows.isEmpty())
        return false;
    m_edges.push_back(allowed.top());
    // A band of no rows is none.
    for (int i = 1; i < bands; ++i) {
        const int row = rows.top() + int(qsizetype(rows.height()) * i / bands);
        if (row > m_edges.back())
            m_edges.push_back(row);
    }
    m_edges.push_back(allowed.bottom() + 1);
    const int count = int(m_edges.size()) - 1;
    if (count < 2)
        return false;

    uchar* memory = rasterinternals::memoryOf(*image);
    m_hints = painter.renderHints();
    if (memory != m_memory || image->size() != m_imageSize ||
        image->bytesPerLine() != m_bytesPerLine || image->format() != m_format ||
        allowed != m_allowed || device != m_transform || m_edges != m_edgesMade) {
        m_memory = memory;
        m_imageSize = image->size();
        m_bytesPerLine = image->bytesPerLine();
        m_format = image->format();
        m_allowed = allowed;
        m_transform = device;
        m_edgesMade = m_edges;
        if (m_bands.size() < size_t(count))
            m_bands.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            make(m_bands[size_t(i)], QRect(allowed.left(), m_edges[size_t(i)], allowed.width(),
                                           m_edges[size_t(i) + 1] - m_edges[size_t(i)]));
    }
    m_count = count;
    return true;
}

void PaintBands::make(Painter& p, const QRect& rows) const
{
    if (!p.painter)
        p.painter = std::make_unique<QPainter>();
    p.image = QImage(m_memory + qsizetype(rows.top()) * m_bytesPerLine + qsizetype(rows.left()) * 4,
                     rows.width(), rows.height(), m_bytesPerLine, m_format);
    const QTransform& device = m_transform;
    p.transform = QTransform(device.m11(), 0, 0, device.m22(), device.dx() - rows.left(),
                             device.dy() - rows.top());
}

QPainter& PaintBands::begin(Painter& p, QPainter::RenderHints hints)
{
    QPainter& painter = *p.painter;
    painter.begin(&p.image);
    painter.setRenderHints(hints);
    painter.setTransform(p.transform);
    return painter;
}
