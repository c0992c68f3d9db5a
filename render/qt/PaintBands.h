// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/BandPool.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

// Splits what one painter paints into horizontal bands that a BandPool paints at once, straight
// into that painter's own image (a window's backing store, or the image a widget is rendered
// into): no copy of the frame. Each band is a QImage over the same memory from a whole
// device-pixel row, painted with the painter's transform moved by whole device pixels, so its
// own bounds clip it and every band paints exactly the pixels one painter would. A clip
// region, or a move by a fraction of a device pixel, rounds antialiased edges differently.
class PaintBands
{
public:
    // Rows: each thread paints a band of rows. Whole: each thread's painter is the painter
    // again, on the same memory, with its clip and coordinates, so it computes every stroke
    // to the same bits: for work shared out by what it draws, which keeps two threads off one
    // pixel at one time.
    enum class Split { Rows, Whole };

    // A band must also have `leastPixels`, to pay for waking a thread: on a loaded machine
    // that costs as much as filling a million pixels.
    // At most `mostParts` threads take part (all the pool's if 0).
    explicit PaintBands(BandPool& pool, Split split = Split::Rows, int leastPixels = 1 << 18,
                        int mostParts = 0);
    ~PaintBands();
    PaintBands(const PaintBands&) = delete;
    PaintBands& operator=(const PaintBands&) = delete;

    // Calls band(bandPainter, index) once a band, each painter in `painter`'s logical
    // coordinates, with its render hints, over the rows of what `painter` may paint where
    // `area` (in those coordinates) lies. False, with nothing painted, where bands could change a
    // pixel or would not pay: a device that is not a 32-bit image, a transform other than the pixel
    // ratio and a move by whole device pixels, a clip of more than one rectangle, too few rows.
    // Then `painter` paints it all as before.
    template <typename Band> bool paint(QPainter& painter, const QRect& area, Band& band)
    {
        return paint(painter, area, band, std::span<const qreal>());
    }
    // The same with the bands cut where the caller says, at rows `cuts` (ascending, in
    // `painter`'s logical coordinates; a cut at a fraction of a device pixel falls to the row it
    // lies in), rather than into equal shares: one band more than cuts, at most mostBands().
    template <typename Band>
    bool paint(QPainter& painter, const QRect& area, Band& band, std::span<const qreal> cuts)
    {
        if (!prepare(painter, area, cuts, m_most))
            return false;
        const QPainter::RenderHints hints = painter.renderHints();
        auto job = [&](int i) {
            QPainter& bandPainter = begin(i, hints);
            band(bandPainter, i);
            bandPainter.end();
        };
        m_pool.run(m_count, job);
        return true;
    }

    // Readies the bands as paint() would, for a run of the pool the caller makes itself, which
    // paints several pictures at once: false where paint() would refuse. Each band's painter
    // is then beginBand(), on the thread that paints it, which ends it.
    bool ready(QPainter& painter, const QRect& area) { return prepare(painter, area, {}, m_most); }
    QPainter& beginBand(int band, QPainter::RenderHints hints) { return begin(band, hints); }

    // Bands of rows, and then what lies over them all, in one run of the pool, so that the
    // second waits for no wake-up of the threads: each thread takes the next band nobody has
    // taken, up to kBandsPerThread as many as threads, so that a thread woken late finds less
    // to do rather than holding back the rest, and calls band(bandPainter, index) for it;
    // once none is left, each of the first parts of `whole` (a Split::Whole) calls
    // over(wholePainter, part), wholePainter being `painter` itself for part 0, which runs on
    // this thread. ready(parts), on this thread once the bands are known and before any is
    // painted, says how many parts paint over them (0 if `whole` refused). What is painted
    // over the whole picture must wait for the bands under it (bandEdges()).
    template <typename Ready, typename Band, typename Over>
    bool paint(QPainter& painter, const QRect& area, PaintBands& whole, Ready& ready, Band& band,
               Over& over)
    {
        if (!prepare(painter, area, {}, m_most * kBandsPerThread))
            return false;
        const int parts = std::min(m_count, m_pool.threads());
        const int overall =
            whole.prepare(painter, area, {}, whole.m_most) ? std::min(whole.m_count, parts) : 0;
        ready(overall);
        const QPainter::RenderHints hints = painter.renderHints();
        m_nextBand.store(0, std::memory_order_relaxed);
        auto job = [&](int part) {
            for (int i = m_nextBand.fetch_add(1, std::memory_order_relaxed); i < m_count;
                 i = m_nextBand.fetch_add(1, std::memory_order_relaxed)) {
                QPainter& bandPainter = begin(i, hints);
                band(bandPainter, i);
                bandPainter.end();
            }
            if (part >= overall)
                return;
            QPainter& wholePainter = part == 0 ? painter : whole.begin(part, hints);
            over(wholePainter, part);
            if (part > 0)
                wholePainter.end();
        };
        m_pool.run(parts, job);
        return true;
    }
    static constexpr int kBandsPerThread = 2;
    // Each band's first device row in the target, then the last band's end: those of the paint
    // under way, or of the last.
    std::span<const int> bandEdges() const { return m_edges; }

    // The image `painter` paints into (a backing store's, through a widget), or null.
    static QImage* imageOf(QPainter& painter);

    // Whether `painter` paints onto its device's pixels by its pixel ratio and a move by whole
    // device pixels only.
    static bool onWholeDevicePixels(const QPainter& painter);

    // An image over `painter`'s own image where it paints its `size` (in its pixels) from its
    // origin, at its pixel ratio: what is drawn into it lands on the pixels an image of its own
    // of that size would hold, with no copy. Null, unless all of it is the painter's to paint
    // on whole device pixels in an image of that `format`, or, for an opaque picture, of the
    // other of RGB32 and premultiplied ARGB32 (the returned image is of `format`). `kept` holds
    // it from one paint to the next, made again only when it changes.
    static QImage* inPlace(QPainter& painter, QSize size, QImage::Format format, QImage& kept);
    // The same for a picture at `offset` (in `painter`'s logical coordinates) that the painter
    // may not paint itself, a widget beside the one being painted: all of it in the image, on
    // whole device pixels. The caller answers for nothing else painting there.
    static QImage* inPlaceAt(QPainter& painter, QPoint offset, QSize size, QImage::Format format,
                             QImage& kept);

    // How many bands the last paint() used (1 when it refused).
    int lastCount() const { return m_count; }
    int mostBands() const { return m_most; }

    // Rows a band must have to pay for painting every shape of the picture again.
    static constexpr int kLeastRows = 64;

private:
    struct Band {
        QImage image; // over the target's memory
        QTransform transform;
        QRect clip; // the target painter's own, in device pixels; none if null
        std::unique_ptr<QPainter> painter; // kept, so a frame only begins and ends it
    };

    bool prepare(QPainter& painter, const QRect& area, std::span<const qreal> cuts, int most);
    QPainter& begin(int band, QPainter::RenderHints hints);

    BandPool& m_pool;
    Split m_split;
    int m_leastPixels;
    int m_most;
    std::vector<Band> m_bands;
    std::atomic<int> m_nextBand{0}; // the next band to be taken, in a run that takes them
    int m_count = 1;
    // What the bands were last made for: they are made again only when it changes.
    const uchar* m_bits = nullptr;
    QRect m_deviceArea;
    QTransform m_transform;
    qsizetype m_bytesPerLine = 0;
    QImage::Format m_format = QImage::Format_Invalid;
    std::vector<int> m_edges; // each band's first device row, and the last band's end
    std::vector<int> m_edgesMade;
};
