// How long the figure takes: recomputing its 63 objects, and repainting the view at the sizes
// it has on large screens. Prints its figures; run a Release build.

#include "figure/FigureGeometry.h"
#include "figure/FigureReader.h"
#include "figure/FigureView.h"
#include "figure/StoredDescription.h"
#include "support/HeapCounter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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

void benchRepaint(QSize size, qreal devicePixelRatio)
{
    FigureView view(FigureViewSettings{});
    view.resize(size);
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    view.render(&image); // warms up glyph caches and prepared names

    std::vector<double> times;
    long paintHeap = 0;
    long moveHeap = 0;
    constexpr int frames = 40;
    for (int frame = 0; frame < frames; ++frame) {
        const long beforeMove = heapCalls();
        view.moveFreePoint(u"G", QPointF(-3.9 + 0.01 * (frame % 10), 4.25));
        moveHeap += heapCalls() - beforeMove;
        const long beforePaint = heapCalls();
        const auto start = Clock::now();
        view.render(&image);
        const auto end = Clock::now();
        paintHeap += heapCalls() - beforePaint;
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::printf("drag step at %4d x %4d (x%.0f): repaint median %6.2f ms, worst %6.2f ms "
                "(a 60 Hz frame is 16.7 ms); heap calls per step: %ld to move and recompute, "
                "%ld to paint\n",
                size.width(), size.height(), devicePixelRatio, median(times),
                *std::max_element(times.begin(), times.end()), moveHeap / frames,
                paintHeap / frames);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!heapCallsCounted())
        std::puts("AddressSanitizer build: heap calls are not counted, the figures below read 0");

    const ReadResult read = readFigure(storedFigureDescription());
    if (const auto* error = std::get_if<ParseError>(&read)) {
        std::fprintf(stderr, "%s\n", qPrintable(error->toString()));
        return 1;
    }
    benchRecompute(std::get<Figure>(read));
    benchRepaint(QSize(900, 600), 1);
    benchRepaint(QSize(2100, 1400), 1); // the view in a 3840 x 2160 window
    benchRepaint(QSize(3840, 2160), 1); // the view filling the whole window
    benchRepaint(QSize(1920, 1080), 2); // 3840 x 2160 device pixels on a high-density screen
    return 0;
}
