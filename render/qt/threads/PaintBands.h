// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/threads/BandPool.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

// Hands the figure's paint to a BandPool's threads, straight into the memory of the image its
// painter paints (a window's backing store, or the image a widget is rendered into): no copy of
// the frame. The caller says how many bands pay for its size and readies them (ready()); run()
// then paints them in one run of the pool: each thread takes the next band nobody has taken,
// so that a thread woken late finds less to do rather than holding the frame back, and once
// none is left the first few threads paint what lies over them all. ready() refuses where
// bands could change a pixel, and with a pool of one thread, which starts none: the caller
// then paints in one pass.
class PaintBands
{
public:
    explicit PaintBands(BandPool& pool);
    ~PaintBands();
    PaintBands(const PaintBands&) = delete;
    PaintBands& operator=(const PaintBands&) = delete;

    int threads() const { return m_pool.threads(); }

    // Readies `bands` bands, equal shares of the rows of what `painter` may paint where `area`
    // (in its logical coordinates) lies, each a QImage over its own rows, its painter moved by
    // whole device pixels. False where there are no threads or bands could change a pixel: a
    // device that is not an image of Qt's raster engine in a format held() tried, a transform
    // other than the pixel ratio and a move by whole device pixels, a clip of more than one
    // rectangle, fewer than two bands.
    bool ready(QPainter& painter, const QRect& area, int bands);
    // From ready() on: how many bands, each one's first device row, then the last one's end.
    int count() const { return m_count; }
    std::span<const int> bandEdges() const { return m_edges; }

    // Paints what ready() readied, on `painter`, in one run of the pool: band(bandPainter,
    // index, thread) for each band, on whichever thread takes it next, and painted(index) once
    // that band's painter has ended (Qt promises its pixels in the image only then); then
    // over(wholePainter, thread) on each thread below `overThreads`, wholePainter being
    // `painter` itself on thread 0, this one, and on the others a painter over the whole image
    // with `painter`'s coordinates and clip. What is painted over the bands must wait for
    // those under it to be painted (bandEdges()).
    template <typename Band, typename Painted, typename Over>
    void run(QPainter& painter, Band& band, Painted& painted, int overThreads, Over& over)
    {
        const QPainter::RenderHints hints = painter.renderHints();
        const int threads = std::min(std::max(m_count, overThreads), m_pool.threads());
        overThreads = std::min(overThreads, threads);
        m_nextBand.store(0, std::memory_order_relaxed);
        auto job = [&](int thread) {
            for (int i = m_nextBand.fetch_add(1, std::memory_order_relaxed); i < m_count;
                 i = m_nextBand.fetch_add(1, std::memory_order_relaxed)) {
                QPainter& bandPainter = begin(m_bands[size_t(i)], hints);
                band(bandPainter, i, thread);
                bandPainter.end();
                painted(i);
            }
            if (thread >= overThreads)
                return;
            QPainter& wholePainter =
                thread == 0 ? painter : begin(m_over[size_t(thread - 1)], hints);
            over(wholePainter, thread);
            if (thread > 0)
                wholePainter.end();
        };
        m_pool.run(threads, job);
    }

    // An image over `painter`'s own image where it paints its `size` (in its pixels) from its
    // origin, at its pixel ratio: what is drawn into it lands on the pixels an image of its own
    // of that size would hold, with no copy. Null, unless all of it is the painter's to paint
    // on whole device pixels in an image of that `format`, or, for an opaque picture, of one
    // that holds its pixels alike (the returned image is of `format`). `kept` holds it from
    // one paint to the next, made again only when it changes. A pane is drawn in place so.
    static QImage* inPlace(QPainter& painter, QSize size, QImage::Format format, QImage& kept);

private:
    struct Painter {
        QImage image; // over the target's memory
        QTransform transform;
        QRect clip;                        // in device pixels, before the transform; none if null
        std::unique_ptr<QPainter> painter; // kept, so a frame only begins and ends it
    };
    static QPainter& begin(Painter& p, QPainter::RenderHints hints);
    void make(Painter& p, const QRect& rows) const;

    BandPool& m_pool;
    std::vector<Painter> m_bands;
    std::vector<Painter> m_over; // threads 1 on, over the whole image
    std::atomic<int> m_nextBand{0};
    int m_count = 0;
    std::vector<int> m_edges; // each band's first device row, and the last band's end
    // What the painters were last made for: they are made again only when it changes.
    uchar* m_memory = nullptr;
    QSize m_imageSize;
    qsizetype m_bytesPerLine = 0;
    QImage::Format m_format = QImage::Format_Invalid;
    QRect m_allowed;
    QTransform m_transform;
    std::vector<int> m_edgesMade;
    int m_overMade = 0;
};
