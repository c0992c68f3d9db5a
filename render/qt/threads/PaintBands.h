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
#include <vector>

// Hands the figure's back colour and fills to a BandPool's threads, in bands of rows, straight
// into the memory of the image its painter paints (a window's backing store, or the image a
// widget is rendered into): no copy of the frame. ready() readies as many bands as pay for the
// size; run() paints them in one run of the pool, each thread taking the next band nobody has
// taken, so that a thread woken late finds less to do rather than holding the frame back, and
// returns once every band's painter has ended. ready() refuses where bands could change a
// pixel, and with a pool of one thread, which starts none: the caller then paints in one pass.
class PaintBands
{
public:
    explicit PaintBands(BandPool& pool);
    ~PaintBands();
    PaintBands(const PaintBands&) = delete;
    PaintBands& operator=(const PaintBands&) = delete;

    int threads() const { return m_pool.threads(); }

    // How many bands of rows pay for `devicePixels` on `threads`: twice as many as threads, so
    // that one woken late finds less to do, each with rows enough to pay for painting every fill
    // again and pixels enough to pay for waking a thread (on a loaded machine that costs as
    // much as filling a million pixels).
    static int bandsThatPay(QSize devicePixels, int threads);
    static int mostBands(int threads) { return threads * kBandsPerThread; }

    // Readies the bands that pay for what `painter` may paint where `area` (in its logical
    // coordinates) lies, or `bands` of them, equal shares of its rows, each a QImage over its
    // own rows, its painter moved by whole device pixels. False where there are no threads or
    // bands could change a pixel: a device that is not an image of Qt's raster engine in a
    // format held() tried, a transform other than the pixel ratio (at least 1) and a move by
    // whole device pixels, a clip of more than one rectangle, fewer than two bands.
    bool ready(QPainter& painter, const QRect& area);
    bool ready(QPainter& painter, const QRect& area, int bands);
    // From ready() on: how many bands.
    int count() const { return m_count; }

    // Paints what ready() readied, in one run of the pool: band(bandPainter, index) for each
    // band, on whichever thread takes it next; returns once every band's painter has ended
    // (Qt promises a painter's pixels in its image only then), for the caller's painter to go
    // on over them.
    template <typename Band> void run(Band& band)
    {
        const QPainter::RenderHints hints = m_hints;
        m_nextBand.store(0, std::memory_order_relaxed);
        auto job = [&](int) {
            for (int i = m_nextBand.fetch_add(1, std::memory_order_relaxed); i < m_count;
                 i = m_nextBand.fetch_add(1, std::memory_order_relaxed)) {
                QPainter& bandPainter = begin(m_bands[size_t(i)], hints);
                band(bandPainter, i);
                bandPainter.end();
            }
        };
        m_pool.run(std::min(m_count, m_pool.threads()), job);
    }

    // An image over `painter`'s own image where it paints its `size` (in its pixels) from its
    // origin, at its pixel ratio: what is drawn into it lands on the pixels an image of its own
    // of that size would hold, with no copy. Null, unless all of it is the painter's to paint
    // on whole device pixels in an image of that `format`, or, for an opaque picture, of one
    // that holds its pixels alike (the returned image is of `format`). `kept` holds it from
    // one paint to the next, made again only when it changes. A pane is drawn in place so.
    static QImage* inPlace(QPainter& painter, QSize size, QImage::Format format, QImage& kept);

private:
    static constexpr int kBandsPerThread = 2;
    static constexpr int kLeastRows = 64;
    static constexpr qsizetype kLeastPixels = 1 << 18;

    struct Painter {
        QImage image; // over the target's rows
        QTransform transform;
        std::unique_ptr<QPainter> painter; // kept, so a frame only begins and ends it
    };
    static QPainter& begin(Painter& p, QPainter::RenderHints hints);
    void make(Painter& p, const QRect& rows) const;

    BandPool& m_pool;
    std::vector<Painter> m_bands;
    QPainter::RenderHints m_hints;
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
};
