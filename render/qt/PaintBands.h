// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/qt/BandPool.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <memory>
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
        if (!prepare(painter, area))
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

    // Whether `painter` paints onto its device's pixels by its pixel ratio and a move by whole
    // device pixels only.
    static bool onWholeDevicePixels(const QPainter& painter);

    // An image over `painter`'s own image where it paints its `size` (in its pixels) from its
    // origin, at its pixel ratio: what is drawn into it lands on the pixels an image of its own
    // of that size would hold, with no copy. Null, unless all of it is the painter's to paint
    // on whole device pixels in an image of that `format`. `kept` holds it from one paint to
    // the next, made again only when it changes.
    static QImage* inPlace(QPainter& painter, QSize size, QImage::Format format, QImage& kept);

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

    bool prepare(QPainter& painter, const QRect& area);
    QPainter& begin(int band, QPainter::RenderHints hints);

    BandPool& m_pool;
    Split m_split;
    int m_leastPixels;
    int m_most;
    std::vector<Band> m_bands;
    int m_count = 1;
    // What the bands were last made for: they are made again only when it changes.
    const uchar* m_bits = nullptr;
    QRect m_deviceArea;
    QTransform m_transform;
    qsizetype m_bytesPerLine = 0;
    QImage::Format m_format = QImage::Format_Invalid;
    int m_bandsMade = 0;
};
