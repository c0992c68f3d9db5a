// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the figure takes: recomputing its 63 objects, and a drag step at the sizes the view
// has on large screens, each against the fill floor of the same image. Run a Release build.

#include "figure/FigureGeometry.h"
#include "figure/FigureReader.h"
#include "figure/StoredDescription.h"
#include "figure/qt/FigureView.h"
#include "render/qt/threads/BandPool.h"
#include "support/HeapCounter.h"

#include "FillFloor.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

void benchRecompute(const Figure& figure)
{
    FigureGeometry geometry(figure);
    const int e = figure.indexOf(u"E");
    constexpr int perBatch = 100000;
    std::vector<double> batches;
    long heap = 0;
    for (int batch = 0; batch < 15; ++batch) {
        const long before = heapCalls();
        const auto start = Clock::now();
        for (int i = 0; i < perBatch; ++i)
            geometry.moveFreePoint(e, QPointF(-6.8 + (i & 7) * 0.01, 1.3));
        const auto end = Clock::now();
        heap += heapCalls() - before;
        batches.push_back(std::chrono::duration<double, std::micro>(end - start).count() /
                          perBatch);
    }
    std::printf("recompute of %lld objects (one free point moved): median %.3f us, best %.3f us; "
                "heap calls: %ld in %d recomputes\n",
                static_cast<long long>(figure.objects.size()), median(batches),
                *std::min_element(batches.begin(), batches.end()), heap, 15 * perBatch);
}

// A drag step as the pupil makes it: move a free point, recompute, repaint the whole view into
// an opaque image like the window's backing store, against filling that image once.
void benchDragStep(QSize size, qreal devicePixelRatio, BandPool* pool)
{
    FigureView view(FigureViewSettings{});
    view.setBandPool(pool);
    view.resize(size);
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    view.render(&image); // warms up glyph caches and prepared names

    int frame = 0;
    long heap = 0;
    const FloorComparison c = compareWithFill(
        image,
        [&] {
            const long before = heapCalls();
            view.moveFreePoint(u"G", QPointF(-3.9 + 0.01 * (frame++ % 10), 4.25));
            view.render(&image);
            heap += heapCalls() - before;
        },
        60);
    const QString threads =
        pool ? QStringLiteral("%1 threads").arg(pool->threads()) : QStringLiteral("one pass");
    printComparison(QStringLiteral("drag step %1 x %2 ratio %3, %4")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(devicePixelRatio)
                        .arg(threads),
                    c);
    std::printf("    heap calls per step: %ld\n", heap / c.runs);
    if (pool)
        std::printf("    bands: %d\n", view.lastBands());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!heapCallsCounted())
        std::puts("Sanitized build: heap calls are not counted, the figures below read 0");

    const ReadResult read = readFigure(storedFigureDescription());
    if (const auto* error = std::get_if<ParseError>(&read)) {
        std::fprintf(stderr, "%s\n", qPrintable(error->toString()));
        return 1;
    }
    // --4k: the drag step at 4K alone, for runs that alternate variants of the program.
    const bool only4K = argc > 1 && qstrcmp(argv[1], "--4k") == 0;
    if (!only4K)
        benchRecompute(std::get<Figure>(read));
    // As many threads as the process may run on (its affinity included), the window's own. No
    // goal here: what decides is what the pupil sees (bench/pupil.sh); this tells where the
    // time of a frame goes.
    BandPool pool;
    for (BandPool* p : {static_cast<BandPool*>(nullptr), &pool}) {
        benchDragStep(QSize(3840, 2160), 1, p); // the view filling a 4K screen
        if (only4K)
            continue;
        benchDragStep(QSize(2286, 1524), 1, p); // the view in a 3840 x 2160 window
        benchDragStep(QSize(1920, 1080), 2, p); // the same device pixels, high density
    }
    return 0;
}
